#pragma once

#include "dashboard/profile/player_profile_popup_model.h"

namespace qd {

class IHostedBackend;
class MessageBroker;
struct OpenProfileRequest;

class PlayerProfilePopupController : public Owner {
public:
    PlayerProfilePopupController(PlayerProfilePopupModel& model, MessageBroker& messages, IHostedBackend& backend)
        : _model(model), _messages(messages), _backend(backend) {}

    void Initialize();

private:
    void OnOpenProfileRequest(const OpenProfileRequest& request);
    /// Reads the profile and the team side by side; their answers are applied as they come.
    void LoadPlayerProfile(Owner& request, const std::string& playerId);
    Task<> ShowProfile(Owner& request, std::string playerId);
    Task<> LoadTeam(Owner& request, std::string playerId);
    void Fail(const std::string& report);

    PlayerProfilePopupModel& _model;
    MessageBroker& _messages;
    IHostedBackend& _backend;
    /// Released for each new player, so that a late answer for the last one is dropped.
    Owner _request;
};

} // namespace qd
