#pragma once

#include "kits/smart-fields/form/input/SFTextInputViewStyle.h"
#include "platform/ui/text/TextInputTraits.h"

#include <QPointer>
#include <QString>
#include <QWidget>
#include <optional>

namespace parvelo::fields {

/// When the view at the right end of a field shows. `whileEditing` also needs some text.
enum class AccessoryViewType { always, whileEditing };

/// How the title makes way for the text: it rises and shrinks, or it fades away where it is.
enum class TitleDisappearStyle { slipOut, fadeOut };

struct SFTextInputViewBaseConfiguration {
    std::optional<QString> title;
    std::optional<QString> placeholder;
    bool clearButtonEnabled = false;
};

/// What a text field shows and asks of the keyboard.
struct SFTextInputViewConfiguration {
    struct TextViewConfiguration {
        ui::TextInputTraits traits;
        bool shouldHideKeyboardOnReturn = true;
        bool capitalazedFirstLetter = true;
    };

    /// What the view is built with; configuring a view does not restyle it.
    SFTextInputViewStyle style = SFTextInputViewStyle::default_();
    SFTextInputViewBaseConfiguration baseConfiguration;
    /// Takes the clear button's place. The configured view becomes its owner.
    QPointer<QWidget> accessoryView;
    AccessoryViewType accessoryViewType = AccessoryViewType::whileEditing;
    TextViewConfiguration textViewConfiguration;
    /// A unit or sign that follows the text.
    std::optional<QString> symbol;
    TitleDisappearStyle titleDisappearStyle = TitleDisappearStyle::slipOut;
};

} // namespace parvelo::fields
