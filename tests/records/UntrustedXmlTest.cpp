// The reader for files the game did not write itself: whatever the bytes, a tree the framework's
// own reader would have given, or none with the reason.

#include "records/UntrustedXml.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Problem = UntrustedFile::Problem;

// The limits are, in order, the size in bytes, the element depth, the element count and the
// attributes on an element, as EveryLimitIsKept shows case by case; these are wide enough that
// only deliberate cases reach them.
const UntrustedXml::Limits generous { 1024 * 1024, 32, 100000, 64 };

// Passes the string's bytes and length, so embedded zero bytes reach the reader instead of ending
// the text.
UntrustedXml::Result parse (const std::string& text, const UntrustedXml::Limits& limits = generous)
{
    return UntrustedXml::parse (text.data(), text.size(), limits);
}

// Builds depth opening tags and, when closed, as many closing ones; nested (2, true) is
// "<a><a></a></a>", seven bytes a level.
std::string nested (int depth, bool closed)
{
    std::string text;

    for (int i = 0; i < depth; ++i)
        text += "<a>";

    if (closed)
        for (int i = 0; i < depth; ++i)
            text += "</a>";

    return text;
}
} // namespace

TEST (UntrustedXml, TheFilesThatBroughtTheGameDownAreRefused)
{
    struct Case
    {
        const char* what;
        std::string bytes;
        Problem problem;
    };

    const Case cases[] = {
        { "18 bytes of a broken document type",
          std::string ("\x3c\x21\x44\x4f\x43\x54\x59\x50\x45\xbe\x63\x74\x72\x6c\xff\xff\x20\x22", 18),
          Problem::notUtf8 },
        { "a processing instruction in an unclosed element", "<e><?r?>x", Problem::malformed },
        { "200,000 elements deep, closed", nested (200000, true), Problem::tooDeep },
        { "200,000 elements deep, never closed", nested (200000, false), Problem::malformed },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // At seven bytes a level the closed case is 1,400,000 bytes and 200,000 elements, under
        // the 4 MiB and million-element limits, so only the depth of 32 can refuse it; the
        // unclosed case is expected as malformed instead.
        auto result = parse (c.bytes, { 4 * 1024 * 1024, 32, 1000000, 64 });
        EXPECT_EQ (result.root, nullptr);
        EXPECT_EQ (result.problem, c.problem);
    }
}

TEST (UntrustedXml, GivesTheTreeTheFrameworksReaderGives)
{
    const std::string documents[] = {
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n\n<KEYMAPPINGS basedOnDefaults=\"1\">\n"
        "  <MAPPING commandId=\"1\" description=\"Move Down\" key=\"M\"/>\n"
        "  <UNMAPPING commandId=\"1\" description=\"Move Down\" key=\"J\"/>\n</KEYMAPPINGS>\n",
        "<VuskoLevel><Scenery name=\"Sign\" x=\"3\" y=\"4\" extraText=\"&quot;Hi&quot; &amp; 'bye' &lt;3&gt; "
        "&#10;&#13;&#9;\"/></VuskoLevel>",
        "\xef\xbb\xbf<root a='single' b=\"  blanks  kept  \"><!-- a comment --><child/>text<![CDATA[<raw>]]><?pi "
        "x?></root>",
        "<root>\n  <one x=\"\xc3\xa9\xe5\x90\x8d\xf0\x9f\x98\x80\"/>\n  <two/>\n  text\n</root>",
        "<!DOCTYPE root><root><a><b><c/></b></a></root>",
    };

    for (auto& text : documents)
    {
        SCOPED_TRACE (text);
        auto ours = parse (text);
        // Read from a file the framework's reader takes a byte-order mark off first.
        auto withoutMark = text.rfind ("\xef\xbb\xbf", 0) == 0 ? text.substr (3) : text;
        // The framework gets the same bytes decoded as UTF-8, and the two trees are compared
        // through their serialised text, so names, attribute values, text and structure must all
        // agree.
        auto theirs = juce::XmlDocument::parse (juce::String::fromUTF8 (withoutMark.data(), (int) withoutMark.size()));
        ASSERT_NE (ours.root, nullptr);
        ASSERT_NE (theirs, nullptr);
        EXPECT_EQ (ours.root->toString(), theirs->toString());
    }
}

TEST (UntrustedXml, EveryLimitIsKept)
{
    std::string manyElements = "<r>";

    // The root plus 20 children make 21 elements, so a limit of 20 is one short and 21 is exact.
    for (int i = 0; i < 20; ++i)
        manyElements += "<e/>";

    manyElements += "</r>";

    struct Case
    {
        const char* what;
        std::string text;
        UntrustedXml::Limits limits;
        Problem problem;
    };

    // Each limit is tried one past and exactly at its value: "<r/>" is 4 bytes, and nested (9,
    // true) is one level over a depth of 8.
    const Case cases[] = {
        { "one byte too many", "<r/>", { 3, 8, 10, 10 }, Problem::tooLarge },
        { "exactly the size", "<r/>", { 4, 8, 10, 10 }, Problem::none },
        { "one level too deep", nested (9, true), { 1000, 8, 100, 10 }, Problem::tooDeep },
        { "exactly the depth", nested (8, true), { 1000, 8, 100, 10 }, Problem::none },
        { "one element too many", manyElements, { 1000, 8, 20, 10 }, Problem::tooMany },
        { "exactly the elements", manyElements, { 1000, 8, 21, 10 }, Problem::none },
        { "one attribute too many", "<r a='1' b='2' c='3'/>", { 1000, 8, 10, 2 }, Problem::tooMany },
        { "a zero byte", std::string ("<r>\0</r>", 8), generous, Problem::notUtf8 },
        { "an overlong slash", "<r a='\xc0\xaf'/>", generous, Problem::notUtf8 },
        { "a surrogate", "<r a='\xed\xa0\x80'/>", generous, Problem::notUtf8 },
        { "past U+10FFFF", "<r a='\xf4\x90\x80\x80'/>", generous, Problem::notUtf8 },
        { "a cut sequence at the end", "<r/>\xe2\x82", generous, Problem::notUtf8 },
        { "UTF-16", std::string ("\xff\xfe<\0r\0/\0>\0", 10), generous, Problem::notUtf8 },
        { "empty", "", generous, Problem::malformed },
        { "no element", "<?xml version=\"1.0\"?><!-- nothing -->", generous, Problem::malformed },
        { "an attribute twice", "<r a='1' a='2'/>", generous, Problem::none },
    };

    for (auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        auto result = parse (c.text, c.limits);
        EXPECT_EQ (result.problem, c.problem);
        // A tree comes back exactly when no problem is reported.
        EXPECT_EQ (result.root != nullptr, c.problem == Problem::none);
    }

    EXPECT_EQ (parse ("<r a='1' a='2'/>").root->getStringAttribute ("a"), "1") << "the first of two counts";
}

TEST (UntrustedXml, AFileIsReadOnlyUpToItsLimit)
{
    auto folder = juce::File::getSpecialLocation (juce::File::tempDirectory).getNonexistentChildFile ("untrusted", "");
    folder.createDirectory();
    auto file = folder.getChildFile ("big.xml");
    // The file holds 3 + 5000 + 4 = 5007 bytes, so a limit of 5006 refuses it and 5007 reads it.
    file.replaceWithText ("<r>" + juce::String::repeatedString ("x", 5000) + "</r>");

    EXPECT_EQ (UntrustedXml::readFile (file, { 5006, 8, 10, 10 }).problem, Problem::tooLarge);
    EXPECT_EQ (UntrustedXml::readFile (file, { 5007, 8, 10, 10 }).problem, Problem::none);
    // A path that does not exist is reported as missing, the same problem a folder gets below.
    EXPECT_EQ (UntrustedXml::readFile (folder.getChildFile ("none.xml"), generous).problem, Problem::missing);
    EXPECT_EQ (UntrustedXml::readFile (folder, generous).problem, Problem::missing) << "a folder is no file";

    // The folder came from getNonexistentChildFile, so removing it recursively touches nothing
    // else.
    folder.deleteRecursively();
}
