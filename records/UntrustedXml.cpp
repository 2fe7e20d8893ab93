#include "records/UntrustedXml.h"

#include <pugixml.hpp>

#include <vector>

namespace
{
using Problem = UntrustedFile::Problem;

// Entities and character references are expanded and CDATA kept as text, as the framework's
// reader does; line ends and blanks inside attributes are left exactly as they are, and no
// document type is ever expanded (pugixml skips it), so no entity can multiply the input.
constexpr unsigned int parseOptions = pugi::parse_escapes | pugi::parse_cdata;

juce::String textOf (const pugi::char_t* text) { return juce::String::fromUTF8 (text); }

// The framework's reader drops text that is only blanks between elements.
bool isBlank (const pugi::char_t* text)
{
    for (; *text != 0; ++text)
        if (*text != ' ' && *text != '\t' && *text != '\r' && *text != '\n')
            return false;

    return true;
}

Problem checkShape (const pugi::xml_node& root, const UntrustedXml::Limits& limits)
{
    // Walked with a list of its own rather than the call stack, so a deep tree costs nothing
    // beyond the walk; the walk stops at the first limit crossed.
    std::vector<std::pair<pugi::xml_node, int>> pending { { root, 1 } };
    int elements = 0;

    while (! pending.empty())
    {
        auto [node, depth] = pending.back();
        pending.pop_back();

        if (depth > limits.maxDepth)
            return Problem::tooDeep;

        if (++elements > limits.maxElements)
            return Problem::tooMany;

        int attributes = 0;

        for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
            if (++attributes > limits.maxAttributes)
                return Problem::tooMany;

        for (auto child = node.first_child(); child; child = child.next_sibling())
            if (child.type() == pugi::node_element)
                pending.emplace_back (child, depth + 1);
    }

    return Problem::none;
}

std::unique_ptr<juce::XmlElement> convert (const pugi::xml_node& root)
{
    auto makeElement = [] (const pugi::xml_node& node)
    {
        auto* element = new juce::XmlElement (textOf (node.name()));

        // A name given twice is not well-formed XML; the first one counts, as with the
        // framework's reader.
        for (auto attribute = node.first_attribute(); attribute; attribute = attribute.next_attribute())
        {
            auto name = textOf (attribute.name());

            if (! element->hasAttribute (name))
                element->setAttribute (name, textOf (attribute.value()));
        }

        return element;
    };

    std::unique_ptr<juce::XmlElement> top (makeElement (root));
    std::vector<std::pair<pugi::xml_node, juce::XmlElement*>> pending { { root, top.get() } };

    while (! pending.empty())
    {
        auto [node, element] = pending.back();
        pending.pop_back();

        // Children are put in front one by one from the last, so that adding each costs the same
        // however many there are.
        for (auto child = node.last_child(); child; child = child.previous_sibling())
        {
            if (child.type() == pugi::node_element)
            {
                auto* converted = makeElement (child);
                element->prependChildElement (converted);
                pending.emplace_back (child, converted);
            }
            else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
                     && ! isBlank (child.value()))
            {
                element->prependChildElement (juce::XmlElement::createTextElement (textOf (child.value())));
            }
        }
    }

    return top;
}
} // namespace

UntrustedXml::Result UntrustedXml::readFile (const juce::File& file, const Limits& limits)
{
    juce::MemoryBlock bytes;
    auto problem = UntrustedFile::readBytes (file, limits.maxBytes, bytes);

    if (problem != Problem::none)
        return { nullptr, problem };

    return parse (bytes.getData(), bytes.getSize(), limits);
}

UntrustedXml::Result UntrustedXml::parse (const void* data, size_t size, const Limits& limits)
{
    if ((juce::int64) size > limits.maxBytes)
        return { nullptr, Problem::tooLarge };

    auto* bytes = static_cast<const char*> (data);

    // A byte-order mark may open a UTF-8 file; the framework's reader allowed it too.
    if (size >= 3 && (uint8_t) bytes[0] == 0xef && (uint8_t) bytes[1] == 0xbb && (uint8_t) bytes[2] == 0xbf)
    {
        bytes += 3;
        size -= 3;
    }

    if (! UntrustedFile::isValidUtf8 (bytes, size))
        return { nullptr, Problem::notUtf8 };

    pugi::xml_document document;

    if (! document.load_buffer (bytes, size, parseOptions, pugi::encoding_utf8))
        return { nullptr, Problem::malformed };

    auto root = document.document_element();

    if (! root)
        return { nullptr, Problem::malformed };

    auto shape = checkShape (root, limits);

    if (shape != Problem::none)
        return { nullptr, shape };

    return { convert (root), Problem::none };
}
