#include <juce_gui_basics/juce_gui_basics.h>
int vuskoPlaceholder() { return 1; }
