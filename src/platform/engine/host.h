#pragma once

#include <QObject>
#include <QtQml/qqml.h>

#include "platform/runtime/owner.h"

namespace qd {

/// What the UI kit needs of the engine.
class Host : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Device pixels for one canvas unit, in steps, so that a resize redraws the art only now and then.
    Q_PROPERTY(qreal pixelsPerUnit MEMBER _pixelsPerUnit NOTIFY pixelsPerUnitChanged)
    Q_PROPERTY(QString language READ Language NOTIFY languageChanged)

public:
    Host();

    void SetPixelsPerUnit(qreal pixelsPerUnit);
    QString Language() const;

    Q_INVOKABLE QString translate(const QString& term) const;
    Q_INVOKABLE QString richText(const QString& text, qreal fontSize) const;

Q_SIGNALS:
    void pixelsPerUnitChanged();
    void languageChanged();
    void buttonClicked();

private:
    qreal _pixelsPerUnit = 1;
    Owner _subscriptions;
};

} // namespace qd
