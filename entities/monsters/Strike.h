#pragma once

#include <juce_core/juce_core.h>

/** What a creature says when it strikes the wanderer: "The " + its name + " " + a verb + "!"
    ("bites", "slimes you", ...), or, for the few that put it otherwise, a sentence of their own. */
struct Strike
{
    /** The usual form: "The Snail bites!" from "bites". */
    constexpr Strike (const char* verbText) : verb (verbText) {}

    /** A whole sentence, said as it stands. */
    static constexpr Strike saying (const char* sentence) { return Strike (nullptr, sentence); }

    juce::String textFor (const juce::String& name) const
    {
        return sentence != nullptr ? juce::String (sentence) : "The " + name + " " + verb + "!";
    }

    const char* verb;
    const char* sentence = nullptr;

private:
    constexpr Strike (const char* verbText, const char* wholeSentence) : verb (verbText), sentence (wholeSentence) {}
};
