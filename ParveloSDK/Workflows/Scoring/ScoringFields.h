#pragma once

#include "ParveloSDK/Model/Order/ScoringForm.h"
#include "ParveloSDK/Workflows/Scoring/ScoringFormUpdate.h"
#include "kits/smart-fields/form/contract/FieldLayoutType.h"
#include "kits/smart-fields/form/contract/ISmartFieldModule.h"
#include "kits/smart-fields/formatting/name/FullName.h"
#include "kits/smart-fields/suggestions/SuggestionsSession.h"

#include <memory>
#include <optional>

namespace parvelo {

/// The three fields of the personal data: full name, birth date and e-mail.
///
/// A value that the backend has fixed is locked. The customer could not correct it, so it is neither validated nor
/// tidied, and goes back exactly as it came.
class ScoringFields {
public:
    explicit ScoringFields(const fields::SuggestionsSession& suggestions);

    /// From top to bottom.
    [[nodiscard]] fields::FieldModules modules() const { return {m_fio, m_birthDate, m_email}; }

    void update(const ScoringFormUpdate& update);
    /// What the fields that are not fixed hold now.
    [[nodiscard]] ScoringDraft::Values typed() const;
    /// Takes the white space off both ends of what a field holds.
    void trim(const fields::ISmartFieldModule& module);
    /// None if a field is invalid; each such field then shows its error.
    [[nodiscard]] std::optional<ScoringForm> validatedForm();

private:
    void show(const ScoringFormUpdate::Fixed& data);
    void show(const ScoringFormUpdate::Suggested& data);
    void show(const ScoringDraft::Values& typed);
    void trimFullNameField();
    void trimEmailField();
    [[nodiscard]] bool validateEditableFields();

    std::shared_ptr<fields::ISmartFieldModule> m_fio;
    std::shared_ptr<fields::ISmartFieldModule> m_birthDate;
    std::shared_ptr<fields::ISmartFieldModule> m_email;
    std::optional<fields::FullName> m_fixedName;
    std::optional<QDateTime> m_fixedBirthDate;
    std::optional<QString> m_fixedEmail;
};

} // namespace parvelo
