// Without libFuzzer a target is a plain program: it runs its function once on every file named
// on the command line, or in a folder named there, so that the corpus and every reproducer are
// replayed by the ordinary build's tests and a mended fault stays mended.

#include <juce_core/juce_core.h>

#include <cstdint>
#include <iostream>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size);

int main (int argc, char* argv[])
{
    juce::Array<juce::File> inputs;

    for (int i = 1; i < argc; ++i)
    {
        juce::File path (
            juce::File::getCurrentWorkingDirectory().getChildFile (juce::String (juce::CharPointer_UTF8 (argv[i]))));

        if (path.isDirectory())
        {
            auto files = path.findChildFiles (juce::File::findFiles, true, "*");
            files.sort();
            inputs.addArray (files);
        }
        else if (path.existsAsFile())
        {
            inputs.add (path);
        }
        else
        {
            std::cerr << "no such input: " << argv[i] << std::endl;
            return 2;
        }
    }

    for (auto& file : inputs)
    {
        juce::MemoryBlock bytes;
        file.loadFileAsData (bytes);
        LLVMFuzzerTestOneInput (static_cast<const uint8_t*> (bytes.getData()), bytes.getSize());
    }

    std::cout << inputs.size() << " inputs replayed" << std::endl;
    return inputs.isEmpty() ? 1 : 0;
}
