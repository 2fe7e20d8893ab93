/*
 * Makes a sign whose text is a notice picked at random or given by the caller. Looking shows the
 * text, and picking it up is only refused with a message.
 */
#include "entities/scenery/Sign.h"

#include "core/GameRandom.h"
#include "core/MessageLog.h"
#include "resources/Pictures.h"

namespace
{
const char* const notices[] = {
    "Some people say the planet is run by a huge steam engine.",
    "Badger crossing.",
    "Apparently Glasses are similar to Magnifying Glasses...",
    "You're a long way from Oz, Dorothy.",
    "Water and Girders are a potent combination.",
    "Admission: 50p.",
    "Services: 1/2 mile.",
    "Permit holders only.",
    "Only coal-fired engines may work this line.",
    "No loitering.",
    "Shopkeepers will be prosecuted.",
    "No trespassing.",
    "You will find it half a century from where you began.",
    "4 is the magic number.",
    "Daddies are slower than Mummies.",
    "Its hunger makes it very slow.",
    "Sheep like company.",
    "Your household pets may or may not be affectionate.",
    "There's more to some Worms than meets the eye.",
    "Don't anger Fairies!",
    "Blue is slower than red.",
    "Babies often cry for their Mummies.",
    "Dancing is good for you.",
    "The stone guardians are not to be trifled with.",
};
} // namespace

// Delegates to the text constructor with a notice picked by nextInt over std::size (notices), so
// the table can gain or lose lines without any count changing here.
Sign::Sign() : Sign (notices[GameRandom::nextInt ((int) std::size (notices))]) {}

// The text is kept in extraText, which onLook posts as it is, so a sign made with an empty string
// shows an empty message.
Sign::Sign (const juce::String& text) : Scenery ("Sign", 0.5f) { extraText = text; }

juce::Image Sign::getImage()
{
    if (image.isNull())
        image = Pictures::get ("scenery_sign.png");

    return image;
}

void Sign::onLook() { post (extraText); }

// Gives nothing and changes nothing: the sign stays where it is.
void Sign::onPickUp (GameEngine&) { post ("Stop trying to steal Signs!"); }
