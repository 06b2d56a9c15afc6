#pragma once

#include "kits/smart-fields/form/suggest/ISFSuggestCoordinatorOutput.h"

#include <QString>
#include <optional>

namespace parvelo::fields {

/// What a field tells its suggest coordinator.
class ISFSuggestCoordinatorInput {
public:
    virtual ~ISFSuggestCoordinatorInput() = default;

    /// The field's text changed.
    virtual void setCurrentData(const std::optional<QString>& text, bool isUserEnteredValue) = 0;
    /// Loads for the text even if it has not changed, and even while loading is suspended.
    virtual void reloadSuggests(const std::optional<QString>& text) = 0;
    virtual void hideSuggests() = 0;

    /// Moves the keyboard's mark that many rows down the list on show, or up for a negative step. False when no list
    /// is shown.
    virtual bool moveSuggestHighlight(int /*step*/) { return false; }
    /// Picks the row that the keyboard has marked, as a tap would. False when no row is marked.
    virtual bool pickHighlightedSuggest() { return false; }
    /// Picks, as a tap would, the row that finishes the typed text where the coordinator's rule for Return says so.
    /// False when it picks nothing.
    virtual bool pickCompletingSuggest() { return false; }
    /// Takes the shown list away while the field goes on being edited, and picks nothing, not even when the list goes
    /// later: no load or answer for the current text brings it back, a changed text does. False when no list is shown.
    virtual bool closeSuggests() { return false; }

    /// Not owned: the field sets itself here, and null before it goes.
    ISFSuggestCoordinatorOutput* output = nullptr;
    /// While set, a changed text starts no load.
    bool suggestsLoadingSuspended = false;
};

} // namespace parvelo::fields
