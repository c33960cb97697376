/*
 * Makes random hexadecimal identifiers and hashes secrets with SHA-256.
 */
#include "local_backend/core/secrets.h"

#include <QCryptographicHash>
#include <QRandomGenerator>

namespace qd::server {

std::string RandomHex(int bytes) {
    // Each draw adds one byte and each byte gives two digits, so RandomHex(16) is 32 characters
    // long.
    QByteArray data;
    while (data.size() < bytes) data += static_cast<char>(QRandomGenerator::system()->generate());
    return data.toHex().toUpper().toStdString();
}

std::string HashOf(const std::string& secret) {
    return QCryptographicHash::hash(secret, QCryptographicHash::Sha256).toHex().toStdString();
}

} // namespace qd::server
