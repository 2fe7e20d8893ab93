#pragma once

// Readable failure messages: GoogleTest prints the framework's strings as text, not as bytes.

#include <juce_core/juce_core.h>

#include <ostream>

namespace juce
{
inline void PrintTo (const String& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

inline void PrintTo (const StringArray& texts, std::ostream* out)
{
    *out << "{";

    for (int i = 0; i < texts.size(); ++i)
        *out << (i > 0 ? ", " : " ") << '"' << texts[i].toStdString() << '"';

    *out << " }";
}
} // namespace juce
