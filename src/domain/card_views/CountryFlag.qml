import QtQuick
import Quendrel.Platform
import Quendrel.Domain

// Draws nothing for an empty or unknown code. Give it a width.
Picture {
    property alias countryCode: presenter.countryCode

    objectName: address ? "flag" : ""
    height: width * 2 / 3
    address: presenter.flag

    CountryFlagPresenter { id: presenter }
}
