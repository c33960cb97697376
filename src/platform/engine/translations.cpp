/*
 * Keeps one catalogue of texts for the whole process, created with English on first use, and looks
 * terms up in it. SetLanguage loads another language's file in its place; Get builds on Find and
 * falls back to the term itself.
 */
#include "platform/engine/translations.h"

#include <QTranslator>

#include "platform/runtime/assets.h"
#include "platform/runtime/console.h"

namespace qd {
namespace {

struct Catalogue {
    Catalogue() { Load(Language.Value()); }

    bool Load(const std::string& code) {
        // A language without a file ends here, and the translator keeps the texts it has.
        const auto file = Assets::Find("locale/" + code + ".qm");
        return file && Translator.load(QString::fromStdString(*file));
    }

    Property<std::string> Language{"en"};
    QTranslator Translator;
};

Catalogue& TheCatalogue() {
    // Never destroyed: a translator must not outlive the application object, which a static would.
    static auto* const catalogue = new Catalogue;
    return *catalogue;
}

} // namespace

const Property<std::string>& Translations::Language() {
    return TheCatalogue().Language;
}

bool Translations::SetLanguage(const std::string& code) {
    if (!TheCatalogue().Load(code)) return false;
    // Set after the load, so whoever follows Language finds the new texts already in place.
    TheCatalogue().Language.Set(code);
    return true;
}

std::optional<std::string> Translations::Find(const std::string& term) {
    const QString text = TheCatalogue().Translator.translate("", term.c_str());
    if (text.isEmpty()) return std::nullopt;
    return text.toStdString();
}

std::string Translations::Get(const std::string& term) {
    if (auto text = Find(term)) return *text;
    Console::Write(LogType::Error, "Missing term " + term);
    return term;
}

} // namespace qd
