#pragma once

#include "domain/containers/catalog_model.h"
#include "domain/preconditions/preconditions.h"
#include "foundation/errors/qd_error.h"
#include "platform/services/hosted/hosted_backend.h"

namespace qd {

class CatalogService : public Owner {
public:
    CatalogService(IHostedBackend& backend, CatalogModel& catalog, EntityCreatingServicePreconditions& preconditions)
        : _backend(backend), _catalog(catalog), _preconditions(preconditions) {}

    /// Replaces the catalog's items, and opens the gate of everything that is built from them.
    Task<std::expected<void, QDError>> FetchCatalogItems();

private:
    IHostedBackend& _backend;
    CatalogModel& _catalog;
    EntityCreatingServicePreconditions& _preconditions;
};

} // namespace qd
