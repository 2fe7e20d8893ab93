#include "app/KeptMessages.h"

KeptMessages::KeptMessages()
{
    // The messages already waiting when it starts listening are kept too.
    all = MessageLog::getInstance().getPending();
    MessageLog::getInstance().addListener (this);
}

KeptMessages::~KeptMessages() { MessageLog::getInstance().removeListener (this); }

int KeptMessages::waitingCount() const { return juce::jmin (all.size(), MessageLog::getInstance().pendingCount()); }
