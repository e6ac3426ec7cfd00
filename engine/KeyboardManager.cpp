/*
 * Translates key and text events into pending key states and typed characters of the shared
 * KeyboardCommon. KeyboardEventNotify handles the event's own key first, then notes which key
 * typed, then applies the modifier flags and finally adds the characters. None of it shows in the
 * queries until Update publishes it.
 */
#include "KeyboardManager.h"

#include "ScreenCommon.h"

namespace Velmora
{
KeyboardCommon KeyboardManager::keyboard;
KeyboardManager KeyboardManager::instance;

void KeyboardManager::Init()
{
    textKey = -1;
    textKeyRepeat = false;
    keyboard.Init();
    // Must follow keyboard.Init, which clears the flag.
    keyboard.hardwareKeyboard = true;
}

void KeyboardManager::Deinit()
{
    keyboard.Deinit();
}

void KeyboardManager::Update()
{
    keyboard.Update(true);
}

void KeyboardManager::KeyboardEventNotify(const KeyboardEvent& event)
{
    if (ScreenCommon::OSFocusCountGet() <= 0)
    {
        return;
    }
    if (event.type != KeyboardEvent::KEY_DOWN && event.type != KeyboardEvent::KEY_UP &&
        event.type != KeyboardEvent::MODIFIERS_CHANGE && event.type != KeyboardEvent::TEXT)
    {
        return;
    }

    // Checked before the cast to unsigned short, which would otherwise turn a code such as 65592
    // into 56.
    if (event.keyCode < KeyboardCommon::KEY_COUNT)
    {
        if (event.type == KeyboardEvent::KEY_DOWN)
        {
            KeyDown(static_cast<unsigned short>(event.keyCode));
        }
        else if (event.type == KeyboardEvent::KEY_UP)
        {
            KeyUp(static_cast<unsigned short>(event.keyCode));
        }
    }
    // Has to run before the characters are added below, since a key-down's characters are stored
    // with the key noted here.
    TextKeyFollow(event);

    // The flags come after the key's own change and so decide the pending state of these six keys.
    // Text events are left out, so their flags cannot release a modifier that is held.
    if (event.type != KeyboardEvent::TEXT)
    {
        // Both keys of a pair follow the one flag.
        static const struct
        {
            unsigned flag;
            int left;
            int right;
        } MODIFIERS[] = {
            {KeyboardEvent::MODIFIER_SHIFT, KEY_CODE_SHIFT_LEFT, KEY_CODE_SHIFT_RIGHT},
            {KeyboardEvent::MODIFIER_CONTROL, KEY_CODE_CONTROL_LEFT, KEY_CODE_CONTROL_RIGHT},
            {KeyboardEvent::MODIFIER_OPTION, KEY_CODE_OPTION_LEFT, KEY_CODE_OPTION_RIGHT},
        };
        for (const auto& modifier : MODIFIERS)
        {
            bool down = (event.modifierFlags & modifier.flag) != 0;
            keyboard.KeyPendingSet(modifier.left, down);
            keyboard.KeyPendingSet(modifier.right, down);
        }
    }

    // The room is checked for the whole event: with 2 slots left, 3 characters add nothing. A
    // single character that cannot be encoded is skipped and the others are still added.
    if ((event.type == KeyboardEvent::KEY_DOWN || event.type == KeyboardEvent::TEXT) && event.characters &&
        event.characterCount > 0 && event.characterCount <= keyboard.TypedCharacterRoomGet())
    {
        for (int i = 0; i < event.characterCount; ++i)
        {
            keyboard.TypedCharacterAdd(event.characters[i], textKey, textKeyRepeat);
        }
    }
}

void KeyboardManager::TextKeyFollow(const KeyboardEvent& event)
{
    const int key = event.keyCode < KeyboardCommon::KEY_COUNT ? static_cast<int>(event.keyCode) : -1;
    if (event.type == KeyboardEvent::KEY_DOWN)
    {
        textKey = key;
        textKeyRepeat = event.repeat;
    }
    else if (event.type == KeyboardEvent::KEY_UP && key == textKey)
    {
        textKey = -1;
        textKeyRepeat = false;
    }
}

void KeyboardManager::KeyDown(unsigned short key)
{
    keyboard.KeyPendingSet(key, true);
}

void KeyboardManager::KeyUp(unsigned short key)
{
    keyboard.KeyPendingSet(key, false);
}
} // namespace Velmora
