#pragma once

// Files for the records tests: raw bytes in and out, and a way to make the next writes fail.

#include <juce_core/juce_core.h>

#include <functional>
#include <iostream>
#include <sstream>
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

/** Runs f as an ordinary user (nobody) when the tests run as root, so that permissions count;
    the folders above the game's own are opened up for it first. Others run f as they are. */
void asOrdinaryUser (const std::function<void()>& f);

/** While it lives, what the game writes to standard error is caught here instead. */
class CapturedErrors
{
public:
    CapturedErrors() : saved (std::cerr.rdbuf (caught.rdbuf())) {}
    ~CapturedErrors() { std::cerr.rdbuf (saved); }
    std::string text() const { return caught.str(); }

private:
    std::ostringstream caught;
    std::streambuf* saved;
};
