#pragma once

#include "records/UntrustedFile.h"

/** Parses XML that may be hostile with pugixml, a parser made and continuously fuzzed for such
    input, and hands the game the framework's XmlElement tree it has always read. Whatever the
    bytes, parsing takes time and memory in proportion to the limits and never recurses with
    the input: depth, element and attribute counts are checked before a tree is built. */
class UntrustedXml
{
public:
    struct Limits
    {
        juce::int64 maxBytes;
        int maxDepth; // the root element is depth 1
        int maxElements;
        int maxAttributes; // on one element
    };

    struct Result
    {
        std::unique_ptr<juce::XmlElement> root;
        UntrustedFile::Problem problem = UntrustedFile::Problem::none;
    };

    static Result readFile (const juce::File& file, const Limits& limits);
    static Result parse (const void* data, size_t size, const Limits& limits);
};
