#pragma once

#include <QString>
#include <QVariantMap>

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace parvelo {

struct ErrorInfo;

/// A class or struct becomes an error by having `ErrorInfo errorInfo() const`.
template <class T>
concept ErrorWithMemberInfo = requires(const T& error)
{
    {
        error.errorInfo()
        } -> std::same_as<ErrorInfo>;
};

/// An enum becomes an error by a free `ErrorInfo errorInfo(TheEnum)` in its own namespace.
template <class T>
concept ErrorWithFreeInfo = requires(const T& error)
{
    {
        errorInfo(error)
        } -> std::same_as<ErrorInfo>;
};

template <class T>
concept TypedError = ErrorWithMemberInfo<T> || ErrorWithFreeInfo<T>;

/// Any error: an immutable value, cheap to copy, that remembers the typed error it was made from.
///
///     enum class CardError { expired };
///     ErrorInfo errorInfo(CardError error);
///
///     const Error error = CardError::expired;
///     if (error.is(CardError::expired)) { ... }
///     if (const auto* transport = error.as<TransportError>()) { ... }
class Error {
public:
    /// An error that has no type of its own.
    Error(QString domain, int code, QString localizedDescription = {});
    explicit Error(ErrorInfo info);

    template <TypedError T>
    Error(T error);

    [[nodiscard]] const QString& domain() const;
    [[nodiscard]] int code() const;
    /// Never empty: without a description of its own, an error names its domain and code.
    [[nodiscard]] QString localizedDescription() const;
    [[nodiscard]] const std::optional<QString>& reason() const;
    [[nodiscard]] const QVariantMap& userInfo() const;
    [[nodiscard]] const std::optional<Error>& underlying() const;
    [[nodiscard]] const ErrorInfo& info() const;

    /// The held error if it is a `T` or derives from `T`, else null. Valid while a copy of this
    /// value lives. Underlying errors are not searched.
    template <class T>
    [[nodiscard]] const T* as() const;

    template <class T>
    [[nodiscard]] bool is() const
    {
        return as<T>() != nullptr;
    }

    template <std::equality_comparable T>
    [[nodiscard]] bool is(const T& expected) const
    {
        const T* held = as<T>();
        return held && *held == expected;
    }

    /// Errors are equal when their domains and codes are.
    [[nodiscard]] bool operator==(const Error& other) const;

private:
    struct Payload {
        std::shared_ptr<const void> value;
        const std::type_info* type = nullptr;
        void (*throwPointer)(const void*) = nullptr;
    };

    std::shared_ptr<const ErrorInfo> m_info;
    Payload m_payload;
};

/// What every error can say about itself.
struct ErrorInfo {
    QString domain{};
    int code = 0;
    QString localizedDescription{};
    std::optional<QString> reason{};
    QVariantMap userInfo{};
    std::optional<Error> underlying{};
};

template <TypedError T>
Error::Error(T error)
{
    if constexpr (ErrorWithMemberInfo<T>) {
        m_info = std::make_shared<const ErrorInfo>(error.errorInfo());
    } else {
        m_info = std::make_shared<const ErrorInfo>(errorInfo(error));
    }
    m_payload.value = std::make_shared<const T>(std::move(error));
    m_payload.type = &typeid(T);
    if constexpr (std::is_class_v<T>) {
        m_payload.throwPointer = [](const void* value) { throw static_cast<const T*>(value); };
    }
}

template <class T>
const T* Error::as() const
{
    if (m_payload.type && *m_payload.type == typeid(T)) {
        return static_cast<const T*>(m_payload.value.get());
    }
    if constexpr (std::is_class_v<T> && !std::is_final_v<T>) {
        // A catch clause is the only portable way to convert an erased pointer to one of its bases.
        try {
            if (m_payload.throwPointer) {
                m_payload.throwPointer(m_payload.value.get());
            }
        } catch (const T* base) {
            return base;
        } catch (const void*) {
            return nullptr;
        }
    }
    return nullptr;
}

} // namespace parvelo
