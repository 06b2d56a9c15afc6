#pragma once

#include "kits/smart-fields/form/suggest/ISFSuggestCoordinatorInput.h"
#include "kits/smart-fields/form/suggest/RelevanceChecker.h"
#include "kits/smart-fields/form/suggest/SuggestViewController.h"
#include "kits/smart-fields/form/suggest/Throttler.h"
#include "kits/smart-fields/suggestions/SFSuggestDataProvider.h"
#include "platform/core/Lifetime.h"

#include <QString>
#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// Stands between a field and its source of suggestions: spaces the loads, drops overtaken answers, and tells the field
/// when to show and hide the list and what was picked.
template <ISuggestProviderElement T>
class SFListSuggestCoordinator : public ISFSuggestCoordinatorInput {
public:
    SFListSuggestCoordinator(std::shared_ptr<SFSuggestDataProvider<T>> datasource,
                             std::shared_ptr<SuggestListCellProviderBase<T>> cellsProvider,
                             SuggestType suggestType = SuggestType::default_,
                             SuggestHideRule suggestHideRule = SuggestHideRule::default_,
                             SuggestViewConfiguration suggestViewConfiguration = SuggestViewConfiguration::default_(),
                             SuggestReturnRule suggestReturnRule = SuggestReturnRule::keepText)
        : m_datasource(std::move(datasource))
        , m_cellsProvider(std::move(cellsProvider))
        , m_suggestType(suggestType)
        , m_suggestHideRule(suggestHideRule)
        , m_suggestReturnRule(suggestReturnRule)
        , m_suggestViewConfiguration(suggestViewConfiguration)
    {
    }

    void setCurrentData(const std::optional<QString>& text, bool isUserEnteredValue) override
    {
        if (text == m_currentData) {
            return;
        }
        m_currentData = text;
        m_isUserEnteredValue = isUserEnteredValue;
        dropAnswersOnTheirWay();
        if (!suggestsLoadingSuspended) {
            scheduleLoad(WhenAlreadySuggested::show);
        }
    }

    void reloadSuggests(const std::optional<QString>& text) override
    {
        m_currentData = text;
        dropAnswersOnTheirWay();
        scheduleLoad(WhenAlreadySuggested::skip);
    }

    /// A load that is still waiting goes ahead; it is for the field to refuse a list that comes too late.
    void hideSuggests() override
    {
        m_datasource->cancel();
        hideList();
    }

    bool closeSuggests() override
    {
        const auto controller = m_controller.lock();
        if (!controller || !isOnScreen(*controller) || !output) {
            return false;
        }
        abandonLoads();
        m_datasource->cancel();
        // The customer has seen the rows for this text and taken none.
        m_isUserEnteredValue = false;
        m_isListLeaving = true;
        output->hideSuggestController(controller, std::nullopt);
        return true;
    }

    bool moveSuggestHighlight(int step) override
    {
        const auto controller = m_controller.lock();
        return controller && isOnScreen(*controller) && controller->moveHighlight(step);
    }

    bool pickHighlightedSuggest() override
    {
        const auto controller = m_controller.lock();
        return controller && isOnScreen(*controller) && controller->selectHighlighted();
    }

    bool pickCompletingSuggest() override
    {
        const auto controller = m_controller.lock();
        return m_suggestReturnRule == SuggestReturnRule::completeText && controller && isOnScreen(*controller)
               && m_currentData && controller->selectCompletion(*m_currentData);
    }

private:
    /// What to do with an answer that contains the field's own text.
    enum class WhenAlreadySuggested { show, skip };

    static constexpr std::chrono::milliseconds loadInterval{100};

    static AnySuggest erased(const T& suggest)
    {
        return {.text = suggest.text, .data = suggest.data, .userInfo = suggest.userInfo};
    }

    void scheduleLoad(WhenAlreadySuggested policy)
    {
        m_throttler.throttle(ifAlive(m_lifetime, [this, policy] { load(policy); }));
    }

    void load(WhenAlreadySuggested policy)
    {
        const auto token = m_relevanceChecker.nextToken();
        const auto handleIfRelevant = [this, token, policy](std::vector<T> suggests) {
            m_isLatestAnswerForTheText = m_relevanceChecker.isRelevant(token);
            if (m_isLatestAnswerForTheText) {
                handle(std::move(suggests), policy);
            }
        };
        m_datasource->loadSuggests(m_currentData, ifAlive(m_lifetime, handleIfRelevant));
    }

    void handle(std::vector<T> suggests, WhenAlreadySuggested policy)
    {
        if (policy == WhenAlreadySuggested::skip && containsCurrentData(suggests)) {
            return;
        }
        if (suggests.empty()) {
            hideList();
        } else {
            showList(std::move(suggests));
        }
    }

    [[nodiscard]] bool containsCurrentData(const std::vector<T>& suggests) const
    {
        const auto isCurrent = [this](const T& suggest) { return suggest.text.toLower() == m_currentData->toLower(); };
        return m_currentData && std::ranges::any_of(suggests, isCurrent);
    }

    void showList(std::vector<T> suggests)
    {
        auto controller = m_controller.lock();
        if (!controller) {
            controller = std::make_shared<SuggestViewController<T>>(m_cellsProvider, m_suggestViewConfiguration);
            controller->onSelect = ifAlive(m_lifetime, [this](const T& suggest) { pick(suggest); });
            m_controller = controller;
        }
        controller->configure(std::move(suggests));

        // A list that fades out must be called back.
        const bool wasOnScreen = isOnScreen(*controller);
        m_isListLeaving = false;
        if (output && !wasOnScreen) {
            output->showSuggestController(controller);
        }
    }

    /// Shown and staying: a list that was told to go still has its parent while it fades out.
    [[nodiscard]] bool isOnScreen(SuggestViewController<T>& controller) const
    {
        return controller.view()->parentWidget() && !m_isListLeaving;
    }

    void hideList()
    {
        const auto controller = m_controller.lock();
        if (!controller || !output) {
            return;
        }
        m_isListLeaving = true;
        const bool picksFirst =
            m_suggestHideRule == SuggestHideRule::pickFirst && m_isUserEnteredValue && m_isLatestAnswerForTheText;
        const std::optional<T> first = picksFirst ? m_datasource->firstSuggest() : std::nullopt;
        output->hideSuggestController(controller, first ? std::optional(erased(*first)) : std::nullopt);
    }

    /// The answers on their way are for a text that the field no longer holds, also while the load for its new text
    /// still waits its turn: their rows would show under that text, and a press on one would replace it. So is the
    /// answer that came last, whose first row hiding must not take for the new text.
    void dropAnswersOnTheirWay()
    {
        std::ignore = m_relevanceChecker.nextToken();
        m_isLatestAnswerForTheText = false;
    }

    /// Loads for the text that the field has now are unwanted: after a pick they would make the source forget it, and
    /// after a close they would show the list again.
    void abandonLoads()
    {
        m_throttler.cancel();
        dropAnswersOnTheirWay();
    }

    void pick(const T& suggest)
    {
        const auto hideIfFinal = ifAlive(m_lifetime, [this] {
            if (m_suggestType == SuggestType::default_) {
                hideList();
            }
        });
        m_isUserEnteredValue = false;
        abandonLoads();
        m_datasource->didSelect(suggest);
        if (output) {
            output->didSelectSuggest(erased(suggest), m_suggestType);
        }
        hideIfFinal();
    }

    std::shared_ptr<SFSuggestDataProvider<T>> m_datasource;
    std::shared_ptr<SuggestListCellProviderBase<T>> m_cellsProvider;
    /// Kept alive by whoever shows it.
    std::weak_ptr<SuggestViewController<T>> m_controller;
    bool m_isListLeaving = false;
    bool m_isUserEnteredValue = false;
    /// The source picks from the answer that came last, which is not one for the field's text if it was dropped or
    /// came before the text changed.
    bool m_isLatestAnswerForTheText = false;
    std::optional<QString> m_currentData;
    SuggestType m_suggestType;
    SuggestHideRule m_suggestHideRule;
    SuggestReturnRule m_suggestReturnRule;
    SuggestViewConfiguration m_suggestViewConfiguration;
    Throttler m_throttler{DispatchQueue::main(), loadInterval};
    RelevanceChecker m_relevanceChecker;
    Lifetime m_lifetime;
};

} // namespace parvelo::fields
