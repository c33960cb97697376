/*
 * Gives QML the language, translations, rich text and drawing scale, with signals for changes of
 * language and scale.
 */
#include "platform/engine/host.h"

#include "platform/engine/rich_text.h"
#include "platform/engine/translations.h"

namespace qd {

Host::Host() {
    Translations::Language().Skip(1).Subscribe(_subscriptions, [this] { Q_EMIT languageChanged(); });
}

void Host::SetPixelsPerUnit(qreal pixelsPerUnit) {
    // Rounds up to the next quarter: 1.3 becomes 1.5, and going on to 1.45 then signals nothing.
    const qreal stepped = std::ceil(pixelsPerUnit * 4) / 4;
    if (std::exchange(_pixelsPerUnit, stepped) != stepped) Q_EMIT pixelsPerUnitChanged();
}

QString Host::Language() const {
    return QString::fromStdString(Translations::Language().Value());
}

QString Host::translate(const QString& term) const {
    return term.isEmpty() ? term : QString::fromStdString(Translations::Get(term.toStdString()));
}

QString Host::richText(const QString& text, qreal fontSize) const {
    return ToQtRichText(text, fontSize, _pixelsPerUnit);
}

} // namespace qd
