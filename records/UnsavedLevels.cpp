/*
 * Keeps, for the whole process, each level's unwritten document by level number and a set of stale
 * files by full path name; take hands a document out once and removes it, and swapWith exchanges
 * both collections with another store.
 */
#include "records/UnsavedLevels.h"

UnsavedLevels& UnsavedLevels::getInstance()
{
    // Built on the first call and shared by every caller after it.
    static UnsavedLevels levels;
    return levels;
}

void UnsavedLevels::keep (int levelNumber, juce::MemoryBlock document)
{
    // Keeping a level again replaces its earlier document.
    documents[levelNumber] = std::move (document);
}

bool UnsavedLevels::has (int levelNumber) const { return documents.count (levelNumber) > 0; }

juce::MemoryBlock UnsavedLevels::take (int levelNumber)
{
    auto found = documents.find (levelNumber);

    // An absent level yields an empty block, so only has tells it apart from an empty kept
    // document.
    if (found == documents.end())
        return {};

    auto document = std::move (found->second);
    documents.erase (found);
    return document;
}

void UnsavedLevels::markStale (const juce::File& file) { staleFiles.insert (file.getFullPathName()); }

bool UnsavedLevels::isStale (const juce::File& file) const { return staleFiles.count (file.getFullPathName()) > 0; }

void UnsavedLevels::clearStale (const juce::File& file) { staleFiles.erase (file.getFullPathName()); }

void UnsavedLevels::forgetGame()
{
    documents.clear();
    staleFiles.clear();
}

void UnsavedLevels::swapWith (UnsavedLevels& other) noexcept
{
    std::swap (documents, other.documents);
    // Swapping twice with the same store restores both.
    std::swap (staleFiles, other.staleFiles);
}
