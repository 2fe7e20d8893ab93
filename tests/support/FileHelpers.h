#pragma once

// Files for the records tests: raw bytes in and out, and a way to make the next writes fail.

#include <juce_core/juce_core.h>

#include <string>
#include <vector>

std::vector<unsigned char> readBytes (const juce::File& file);
void writeBytes (const juce::File& file, const std::vector<unsigned char>& bytes);
void writeText (const juce::File& file, const std::string& text);

/** While it lives, no file of this process can grow beyond a few bytes: the system cuts writes
    short at the limit, as it does when a disk is full. Works for every user, root included. */
class ScopedFileSizeLimit
{
public:
    explicit ScopedFileSizeLimit (long long bytes);
    ~ScopedFileSizeLimit();

private:
    long long savedSoftLimit = 0;
    void (*savedHandler) (int) = nullptr;
};
