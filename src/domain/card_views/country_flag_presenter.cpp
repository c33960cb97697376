/*
 * Looks up the flag for each new country code; an empty code clears it without a lookup, which
 * would log an error.
 */
#include "domain/card_views/country_flag_presenter.h"

namespace qd {

void CountryFlagPresenter::OnCreate() {
    _countryCode.Subscribe(*this, [this](const QString& code) {
        const auto* const country =
            code.isEmpty() ? nullptr : _configurations->CountryConfigsModel.GetConfigByCountryCode(code.toStdString());
        _flag = country ? country->FlagImageAddress : std::string();
    });
}

} // namespace qd
