/*
 * Declares the popular names lookup as an interface and as a class that sends the request through
 * a suggestions session.
 */
#pragma once

#include "kits/smart-fields/suggestions/BRMCancellable.h"
#include "kits/smart-fields/suggestions/SuggestionsSession.h"
#include "kits/smart-fields/suggestions/names/PopularNameComponent.h"
#include "kits/smart-fields/suggestions/names/PopularNameSuggest.h"
#include "platform/core/Result.h"

#include <QString>
#include <QUrl>
#include <optional>
#include <vector>

namespace parvelo::fields {

// NameComponentSuggestDataProvider depends on this interface alone, so another source of names can
// take the service's place.
class IPopularNamesService {
public:
    virtual ~IPopularNamesService() = default;

    /// Finds names that begin with the typed text. Returns null if it has answered at once.
    virtual CancellablePtr suggestNames(const QString& name, PopularNameComponent component,
                                        std::optional<PupularNameGender> gender,
                                        Completion<std::vector<PopularNameSuggest>> completion) = 0;
};

// Keeps nothing between calls but its session; the gender must come with each call.
class PopularNamesService : public IPopularNamesService {
public:
    explicit PopularNamesService(SuggestionsSession session);

    // Gives nullopt when no URL can be made. It does not itself turn away an empty name;
    // suggestNames does that before calling it.
    [[nodiscard]] std::optional<QUrl> makeURL(const QString& name, PopularNameComponent component,
                                              std::optional<PupularNameGender> gender) const;
    CancellablePtr suggestNames(const QString& name, PopularNameComponent component,
                                std::optional<PupularNameGender> gender,
                                Completion<std::vector<PopularNameSuggest>> completion) override;

private:
    SuggestionsSession m_session;
};

} // namespace parvelo::fields
