/*
 * Runs the name, birth date and email fields of the scoring form. An update brings either fixed or
 * suggested values, and may bring typed ones to put on top. Fixed values are kept in the m_fixed
 * members, which decide whether a field may be trimmed or refilled and which win over the field's
 * content in validatedForm. What the customer has entered is read back unvalidated by typed().
 */
#include "ParveloSDK/Workflows/Scoring/ScoringFields.h"

#include "ParveloSDK/Theme/L10n.h"
#include "ParveloSDK/Workflows/Form/FormViewController.h"
#include "kits/smart-fields/form/factories/CombinedSmartFieldFactory.h"
#include "kits/smart-fields/form/factories/DateSmartFieldBaseFactory.h"
#include "kits/smart-fields/form/hint/HintViewsFactory.h"
#include "kits/smart-fields/formatting/FormattersFactory.h"
#include "kits/smart-fields/validation/GlobalValidatorsFactory.h"

namespace parvelo {

namespace {

using namespace fields;

std::shared_ptr<ISmartFieldModule> makeFullNameField(const SuggestionsSession& suggestions)
{
    const CombinedSmartFieldFactory factory(std::make_shared<HintViewsFactory>(), makeTextFieldFactory());
    return factory.makeFullNameField(FullNameFieldConfiguration::default_(suggestions));
}

std::shared_ptr<ISmartFieldModule> makeBirthDateField()
{
    const DateSmartFieldBaseFactory factory(std::make_shared<FormattersFactory>(), std::make_shared<HintViewsFactory>(),
                                            GlobalValidatorsFactory::shared());
    return factory.makeDateField({
        .title = L10n::birthdayText(),
        .placeholder = L10n::birthdayText(),
        .hint = QString(),
        .emptinessPolicy = ValidationEmptinessPolicy::cannotBeEmpty(),
        .validations = {DateValidationType::inPast(L10n::birthdayInFuture())},
    });
}

std::shared_ptr<ISmartFieldModule> makeEmailField(const SuggestionsSession& suggestions)
{
    return makeTextFieldFactory()->makeEmailField({
        .title = "E-Mail",
        .validation = EmailValidationType::email(ValidationEmptinessPolicy::cannotBeEmpty()),
        .suggestionsUrlSession = suggestions,
    });
}

/// Without a value the field is left to the customer.
template <class Value>
void showFixed(ISmartFieldModule& module, const std::optional<Value>& value)
{
    // The flag is set both ways, so a field locked by an earlier update opens again when its value
    // is gone.
    module.setDisabled(value.has_value());
    if (value) {
        module.setValue(*value);
    }
}

template <class Value>
std::optional<Value> valueOf(const ISmartFieldModule& module, const std::optional<Value>& fixed)
{
    // The fixed value wins, so the form carries it as it was given, whatever the field holds.
    return fixed ? fixed : module.getValue<Value>();
}

} // namespace

ScoringFields::ScoringFields(const SuggestionsSession& suggestions)
    : m_fio(makeFullNameField(suggestions))
    , m_birthDate(makeBirthDateField())
    , m_email(makeEmailField(suggestions))
{
}

void ScoringFields::update(const ScoringFormUpdate& update)
{
    // This must come before the typed values: it sets or clears the fixed members that show(typed)
    // checks, and typed text has to replace suggestions, not the reverse.
    std::visit([this](const auto& data) { show(data); }, update.values);
    if (update.typed) {
        show(*update.typed);
    }
}

ScoringDraft::Values ScoringFields::typed() const
{
    // An empty field becomes empty strings here, so a half-filled form can still be kept as a
    // draft.
    const auto name = m_fio->getValue<FullName>().value_or(FullName{});
    return {
        .lastName = name.lastName,
        .firstName = name.firstName,
        .middleName = name.patronomyc,
        .birthDate = m_birthDate->getValue<QDateTime>(),
        .email = m_email->getValue<QString>().value_or(QString()),
    };
}

void ScoringFields::trim(const ISmartFieldModule& module)
{
    // Fields are told apart by address, so the module passed in must be the very object held here;
    // another one is ignored.
    if (&module == m_fio.get() && !m_fixedName) {
        trimFullNameField();
    } else if (&module == m_email.get() && !m_fixedEmail) {
        trimEmailField();
    }
}

std::optional<ScoringForm> ScoringFields::validatedForm()
{
    if (!validateEditableFields()) {
        return std::nullopt;
    }
    const auto name = valueOf(*m_fio, m_fixedName);
    const auto birthDate = valueOf(*m_birthDate, m_fixedBirthDate);
    const auto email = valueOf(*m_email, m_fixedEmail);
    // Validation skips disabled fields, and a field may still yield no value, so all three are
    // checked before they are dereferenced.
    if (!name || !birthDate || !email) {
        return std::nullopt;
    }
    return ScoringForm{
        .firstName = name->firstName,
        .lastName = name->lastName,
        .middleName = name->patronomyc.isEmpty() ? std::nullopt : std::optional(name->patronomyc),
        .birthDate = *birthDate,
        .email = *email,
    };
}

void ScoringFields::show(const ScoringFormUpdate::Fixed& data)
{
    // The order is last, first, middle; swapping two of them would still compile.
    m_fixedName = FullName{data.lastName, data.firstName, data.middleName.value_or(QString())};
    m_fixedBirthDate = data.birthdate;
    m_fixedEmail = data.email;
    showFixed(*m_fio, m_fixedName);
    showFixed(*m_birthDate, m_fixedBirthDate);
    showFixed(*m_email, m_fixedEmail);
}

void ScoringFields::show(const ScoringFormUpdate::Suggested& data)
{
    // Values fixed by an earlier update must go, or validatedForm would return them in place of
    // what the customer enters.
    m_fixedName.reset();
    m_fixedBirthDate.reset();
    m_fixedEmail.reset();
    for (const auto& module : modules()) {
        module->setDisabled(false);
    }
    // A missing suggestion is written as an empty string, so nothing from an earlier update stays
    // in the field.
    m_fio->setValue(FullName{
        .lastName = data.lastName.value_or(QString()),
        .firstName = data.firstName.value_or(QString()),
        .patronomyc = data.middleName.value_or(QString()),
    });
    m_birthDate->setValue(data.birthdate);
    m_email->setValue(data.email.value_or(QString()));
}

void ScoringFields::show(const ScoringDraft::Values& typed)
{
    // Typed values never replace fixed ones. Empty typed text is written too, so a suggestion that
    // the customer cleared does not come back.
    if (!m_fixedName) {
        m_fio->setValue(
            FullName{.lastName = typed.lastName, .firstName = typed.firstName, .patronomyc = typed.middleName});
    }
    if (!m_fixedBirthDate) {
        m_birthDate->setValue(typed.birthDate);
    }
    if (!m_fixedEmail) {
        m_email->setValue(typed.email);
    }
}

void ScoringFields::trimFullNameField()
{
    const auto name = m_fio->getValue<FullName>();
    if (!name) {
        return;
    }
    const FullName trimmed{name->lastName.trimmed(), name->firstName.trimmed(), name->patronomyc.trimmed()};
    // The field is written to only if trimming changes something: "Ann " becomes "Ann", while
    // "Ann" is left alone.
    if (trimmed != *name) {
        m_fio->setValue(trimmed);
    }
}

void ScoringFields::trimEmailField()
{
    const auto email = m_email->getValue<QString>();
    if (email && *email != email->trimmed()) {
        m_email->setValue(email->trimmed());
    }
}

bool ScoringFields::validateEditableFields()
{
    bool isValid = true;
    for (const auto& module : modules()) {
        // There is no early return, so each editable field is validated even after another has
        // failed. Disabled ones are passed over, as the customer could not correct them.
        if (!module->isDisabled() && !module->validate()) {
            isValid = false;
        }
    }
    return isValid;
}

} // namespace parvelo
