/*
 * Gives the picture address of a country's flag, which is empty when the code is empty or unknown.
 */
#pragma once

#include "domain/cards/card_configurations.h"
#include "platform/engine/presenter.h"

namespace qd {

class CountryFlagPresenter : public qd::Presenter {
    Q_OBJECT
    QML_ELEMENT
    QD_INPUT(QString, countryCode)
    QD_OUTPUT(QString, flag)

private:
    void OnCreate() override;

    Inject<CardConfigurations> _configurations{this};
};

} // namespace qd
