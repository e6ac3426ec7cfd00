/*
 * Connects the help layer's Back button to the menu's way out and gives the help text widget its
 * document.
 */
#include "HelpScreen.h"

#include "GUI/GUIManager.h"
#include "GUI/PressButtonWidget.h"
#include "GUI/TextDocumentWidget.h"

namespace Velmora
{
HelpScreen HelpScreen::instance;

void HelpScreen::OnGUILayerInit(LayerWidget*)
{
    PressButtonWidget::OnClickRegister("Help.Back", OnBackClick, nullptr);
    Widget* widget = GUIManager::instance.WidgetGetByPath("Help.TextPanel.HelpText");
    // The cast gives null for an absent widget as well as for one of another type, so the text is
    // optional.
    if (TextDocumentWidget* text = dynamic_cast<TextDocumentWidget*>(widget))
    {
        text->TextFilenameSet(TEXT_NAME);
    }
}

void HelpScreen::OnBackClick(PressButtonWidget*, void*)
{
    instance.BackLeave();
}
} // namespace Velmora
