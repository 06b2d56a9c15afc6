#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace parvelo {

/// A member that lets closures learn whether the plain object holding it still exists. It does not
/// keep the object alive, so such closures must run on the thread that destroys the object.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) = delete;
    Lifetime& operator=(const Lifetime&) = delete;

    /// Disarms every closure made so far; later ones work as usual.
    void reset() { m_token = std::make_shared<Token>(); }

    [[nodiscard]] std::weak_ptr<const void> watch() const { return m_token; }

private:
    struct Token {};

    std::shared_ptr<Token> m_token = std::make_shared<Token>();
};

/// Wraps `body` so that it runs only if `owner` still lives. The body captures `this` itself:
///
///     service.load(ifAlive(weak_from_this(), [this](Result<Order> order) { show(order); }));
///     button->setOnTap(ifAlive(this, [this] { close(); }));      // a QObject
///     queue.async(ifAlive(m_lifetime, [this] { refresh(); }));   // a plain object
///
/// A shared owner is held strongly for the length of the call. If the owner is gone, a body that
/// returns a value yields a value-initialised one.
template <class Owner, class Body>
[[nodiscard]] auto ifAlive(std::weak_ptr<Owner> owner, Body body)
{
    return [owner = std::move(owner),
            body = std::move(body)]<class... Args>(Args&&... args) -> std::invoke_result_t<const Body&, Args...> {
        if (const auto strongOwner = owner.lock()) {
            return std::invoke(body, std::forward<Args>(args)...);
        }
        return std::invoke_result_t<const Body&, Args...>();
    };
}

template <class Owner, class Body>
[[nodiscard]] auto ifAlive(const std::shared_ptr<Owner>& owner, Body body)
{
    return ifAlive(std::weak_ptr<Owner>(owner), std::move(body));
}

template <class Body>
[[nodiscard]] auto ifAlive(const Lifetime& lifetime, Body body)
{
    // The token is not held during the call: other closures must see at once if the body destroys the owner.
    return [token = lifetime.watch(),
            body = std::move(body)]<class... Args>(Args&&... args) -> std::invoke_result_t<const Body&, Args...> {
        if (!token.expired()) {
            return std::invoke(body, std::forward<Args>(args)...);
        }
        return std::invoke_result_t<const Body&, Args...>();
    };
}

template <class Body>
[[nodiscard]] auto ifAlive(const QObject* owner, Body body)
{
    return [owner = QPointer<const QObject>(owner),
            body = std::move(body)]<class... Args>(Args&&... args) -> std::invoke_result_t<const Body&, Args...> {
        if (owner) {
            return std::invoke(body, std::forward<Args>(args)...);
        }
        return std::invoke_result_t<const Body&, Args...>();
    };
}

} // namespace parvelo
