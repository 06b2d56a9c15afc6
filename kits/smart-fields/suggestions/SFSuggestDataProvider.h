#pragma once

#include "kits/smart-fields/suggestions/BRMCancellable.h"
#include "platform/core/Result.h"
#include "platform/core/dispatch/DispatchQueue.h"

#include <QString>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace parvelo::fields {

/// Answers the suggestions for a text. Main thread only.
template <class Element>
class SFSuggestDataProvider {
public:
    using Elements = std::vector<Element>;
    using ElementsHandler = std::function<void(Elements)>;

    virtual ~SFSuggestDataProvider() = default;

    /// The suggestion to take on the customer's behalf when the list closes.
    [[nodiscard]] virtual std::optional<Element> firstSuggest() const { return std::nullopt; }

    /// Completes on the main queue; a failure is an empty list. Earlier loads go on and complete too.
    virtual void loadSuggests(const std::optional<QString>& text, ElementsHandler completion) = 0;

    /// Cancels the latest request.
    virtual void cancel()
    {
        if (m_cancelableTask) {
            m_cancelableTask->cancel();
        }
    }

    /// The customer picked this suggestion.
    virtual void didSelect(const Element& /*suggest*/) {}

protected:
    void setCancelableTask(CancellablePtr task) { m_cancelableTask = std::move(task); }

    /// A completion for a service, callable on any thread, that hands the items over as elements on the main queue.
    template <class Item>
    [[nodiscard]] static Completion<std::vector<Item>> deliveringOnMain(Element (*makeElement)(const Item&),
                                                                        ElementsHandler completion)
    {
        return [makeElement, completion = std::move(completion)](const Result<std::vector<Item>>& items) {
            Elements elements;
            for (const Item& item : items.value_or(std::vector<Item>())) {
                elements.push_back(makeElement(item));
            }
            DispatchQueue::main().async([completion, elements = std::move(elements)] { completion(elements); });
        };
    }

private:
    CancellablePtr m_cancelableTask;
};

} // namespace parvelo::fields
