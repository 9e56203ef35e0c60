/*
 * Loads a language's texts, the common ones and the English fallback, then sets the stage's font,
 * script scale and translator to match.
 */
#include "foundation/Language.h"

#include "foundation/core/Texts.h"
#include "platform/ui/Resources.h"
#include "platform/ui/Stage.h"
#include "platform/ui/Unicode.h"

// The translations are named by codes in capitals, while a setting or a stored choice may hold "en".
std::optional<std::string> Language::load(std::string_view code) {
    const std::string langCode = Ui::Unicode::toUpper(code);
    const auto texts = Ui::Resources::load(Ui::Resources::nameIn("Langs/", langCode));
    // COMMON lies beside the languages but is not one. Returning here, before the first `Load`,
    // leaves the current language untouched.
    if (!texts || langCode == "COMMON")
        return std::nullopt;
    Texts::Load(*texts, langCode, true);
    Texts::Load(Ui::Resources::load("Langs/COMMON").value_or(""), langCode, false);
    Texts::LoadFallback(Ui::Resources::load("Langs/EN").value_or(""));

    Ui::Stage& stage = Ui::Stage::current();
    stage.theme().set("displayFont", Texts::isEngABC() ? "Fonts/AeroComic" : "Fonts/impact");
    stage.theme().set("scriptScale", langCode == "HI" ? 1.15 : 1.0);
    // Layouts look up their texts through `Texts` at the time they ask.
    stage.setTranslator([](const std::string& key) { return Texts::get(key); });
    return langCode;
}
