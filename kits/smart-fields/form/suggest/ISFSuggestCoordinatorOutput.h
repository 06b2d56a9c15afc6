#pragma once

#include "kits/smart-fields/form/suggest/SuggestType.h"
#include "platform/ui/screens/ViewController.h"

#include <QString>
#include <any>
#include <memory>
#include <optional>

namespace parvelo::fields {

/// A suggestion on its way to a field, which knows only its own type of value.
struct AnySuggest {
    QString text;
    std::any data;
    std::any userInfo;
};

/// What a suggest coordinator tells its field.
class ISFSuggestCoordinatorOutput {
public:
    virtual ~ISFSuggestCoordinatorOutput() = default;

    /// Put the list on screen and keep it alive while it is there. Also asked of a list that is still fading out.
    virtual void showSuggestController(const std::shared_ptr<ui::ViewController>& controller) = 0;
    /// Take the list away, and apply the suggestion if there is one.
    virtual void hideSuggestController(const std::shared_ptr<ui::ViewController>& controller,
                                       const std::optional<AnySuggest>& selectedSuggest) = 0;
    virtual void didSelectSuggest(const AnySuggest& suggest, SuggestType suggestType) = 0;
};

} // namespace parvelo::fields
