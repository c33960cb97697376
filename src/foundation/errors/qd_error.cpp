/*
 * Flattens hosted-backend failures into one description string.
 */
#include "foundation/errors/qd_error.h"

#include "platform/services/hosted/hosted_error.h"
#include "platform/services/hosted/hosted_records.h"

namespace qd {

QDError::QDError(const HostedError& error) : Description(error.Report()) {}

QDError::QDError(const CloudFunctionError& error, const std::vector<LogStatement>& logs)
    : Description(error.Error + " - $" + error.Message + ". ") {
    if (!logs.empty()) Description += "Logs: ";
    // Appends level and message in the order received: level "Info" with message "started" adds "
    // Info: started."
    for (const LogStatement& line : logs) Description += " " + line.Level + ": " + line.Message + ".";
}

} // namespace qd
