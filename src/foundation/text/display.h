#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqml.h>

namespace qd {

/// The formatters and the game's colours, for views. Enumerations are given by name; an unknown one is white.
class Display : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QString number(int number) const;
    Q_INVOKABLE QString countdown(double seconds) const;
    /// For a label's `rich`.
    Q_INVOKABLE QString currency(const QString& currency, int amount) const;

    Q_INVOKABLE QColor rarityColor(const QString& rarity) const;
    /// The same, bright enough for a glow or a text on the dark grounds.
    Q_INVOKABLE QColor rarityLight(const QString& rarity) const;
    Q_INVOKABLE QColor currencyColor(const QString& currency) const;
    Q_INVOKABLE QColor leagueColor(const QString& league) const;
};

} // namespace qd
