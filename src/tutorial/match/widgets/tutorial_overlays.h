#pragma once

#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>

namespace qd {

/// A darkening image of the match screen that the tutorial's steps show by its filter tag.
class TutorialOverlayElement : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(QString filterTag MEMBER FilterTag)
    /// The item that holds this, unless another is given.
    Q_PROPERTY(QQuickItem* overlayImage MEMBER _overlayImage)

public:
    using QObject::QObject;
    ~TutorialOverlayElement() override;

    void Toggle(bool enabled);

    void classBegin() override {}
    /// Hides the image and registers the element with the manager, if there is one by now.
    void componentComplete() override;

    QString FilterTag;

private:
    QPointer<QQuickItem> _overlayImage;
};

/// Holds the overlay elements of the match screen. There is one at a time: a second one removes itself.
class TutorialOverlayManager : public QObject {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TutorialOverlayManager(QObject* parent = nullptr);
    ~TutorialOverlayManager() override;

    /// Do nothing while no manager exists.
    static void RegisterElement(TutorialOverlayElement* element);
    static void UnregisterElement(TutorialOverlayElement* element);
    /// Empty while no manager exists.
    static std::vector<TutorialOverlayElement*> Overlays();

private:
    static TutorialOverlayManager* _instance;
    std::vector<TutorialOverlayElement*> _overlays;
};

} // namespace qd
