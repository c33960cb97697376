/*
 * Registers the backend's routes for signing in, linking, tokens, profiles and user data. A
 * sign-in turns the body's credential into an Identity, finds or creates the account behind it,
 * and answers with a session ticket and the player's profile, data, inventory and balances. The
 * handlers hold no state of their own: they work on Services, which they keep by reference, so it
 * must outlive the router.
 */
#include <QRegularExpression>
#include <array>

#include "local_backend/core/refusal.h"
#include "local_backend/routes.h"
#include "local_backend/services.h"

namespace qd::server {
namespace {

// The count applies to a player's records together, the two byte limits to one key and one value
// each.
constexpr std::size_t MaxUserDataKeys = 32;
constexpr std::size_t MaxUserDataKeyBytes = 64;
constexpr std::size_t MaxUserDataBytes = 400 * 1024;

struct SignInMethod {
    Provider Issuer;
    const char* Name;
    const char* CredentialField;
    /// The member of AccountInfo: a device's id, or whether the provider is linked.
    const char* InfoField;
};

// Each row yields a LoginWith and a Link route and fills its member of AccountInfo, so a new
// method needs a row here.
constexpr std::array SignInMethods{
    SignInMethod{Provider::AndroidDevice, "AndroidDevice", "AndroidDeviceId", "AndroidDeviceId"},
    SignInMethod{Provider::IosDevice, "IosDevice", "DeviceId", "IosDeviceId"},
    SignInMethod{Provider::Facebook, "Facebook", "AccessToken", "FacebookLinked"},
    SignInMethod{Provider::Google, "Google", "ServerAuthCode", "GoogleLinked"},
    SignInMethod{Provider::Apple, "Apple", "IdentityToken", "AppleLinked"},
};

/// The name behind a credential of the stand-in providers, "local:SECRET:NAME". The secret is made by the
/// installation that first chose the name, so the name alone, which others see, signs nobody in.
std::string IdentityName(const std::string& credential) {
    // The anchors and the dot option take in the whole text, line breaks included, so that
    // RequireValidName judges the full name. "local:", 32 lowercase hex digits, ":" and "Ann" give
    // "Ann".
    static const QRegularExpression form(R"(\Alocal:[0-9a-f]{32}:(.*)\z)",
                                         QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = form.match(QString::fromStdString(credential));
    Require(match.hasMatch(), Reason::NotAuthenticated, "The provider does not know this credential");
    const std::string name = match.captured(1).toStdString();
    Profiles::RequireValidName(name);
    return name;
}

/// A provider's identity is its whole credential, kept only as a hash.
Identity IdentityIn(const Fields& body, const SignInMethod& method) {
    const std::string credential = body.Text(method.CredentialField);
    // Called for its checks alone. The identity keeps the secret too, so two credentials with the
    // same name but different secrets are two identities.
    if (!IsDevice(method.Issuer)) IdentityName(credential);
    return {method.Issuer, credential};
}

Json ProfileRecord(const Profile& profile) {
    Json record{{"PlayerId", profile.Id}, {"Created", FormatIsoDateTime(profile.CreatedAt)}};
    // A name or picture that is not set is left out rather than sent as null.
    if (profile.DisplayName) record["DisplayName"] = *profile.DisplayName;
    if (profile.AvatarUrl) record["AvatarUrl"] = *profile.AvatarUrl;
    return record;
}

/// Device ids are kept only as hashes, so the one named is the device that signed in.
Json AccountInfo(Accounts& accounts, const std::string& player, const Identity& login) {
    // A device id is known only from the login itself; after a provider login there is none to
    // report.
    const auto device = IsDevice(login.Issuer) ? std::optional(login.Credential) : std::nullopt;
    Json info;
    for (const SignInMethod& method : SignInMethods) {
        if (!IsDevice(method.Issuer)) {
            info[method.InfoField] = accounts.IsLinked(player, method.Issuer);
        } else if (device && accounts.Find({method.Issuer, *device}) == player) {
            // Find must lead to this very player, so a device id is reported only under a platform
            // it is linked for.
            info[method.InfoField] = *device;
        }
    }
    return info;
}

Json LogIn(Services& services, const SignInMethod& method, const Fields& body) {
    const Identity identity = IdentityIn(body, method);
    const bool mayCreate = body.Flag("CreateAccount");
    const auto known = services.Accounts.Find(identity);
    // Checked before anything is created: an unknown identity gets an account only if the body
    // asks for one.
    Require(known || mayCreate, Reason::NotFound, "There is no account for this identity");

    const std::string player = known ? *known : services.Accounts.Create();
    if (!known) {
        services.Accounts.Link(player, identity);
        // Only a new account is opened with the NewPlayer rewards, so a later login does not grant
        // them again. This comes before the answer reads the balances, which therefore include
        // them.
        services.Wallet.Open(player, services.Catalog.Rewards().NewPlayer);
    }
    return {{"PlayFabId", player},
            {"SessionTicket", services.Tokens.Issue(TokenKind::Session, player).Text},
            {"NewlyCreated", !known},
            {"InfoResultPayload",
             {{"AccountInfo", AccountInfo(services.Accounts, player, identity)},
              {"PlayerProfile", ProfileRecord(services.Profiles.Of(player))},
              {"UserData", services.UserData.VisibleTo(player, player)},
              {"UserInventory", services.Inventory.Of(player)},
              {"UserVirtualCurrency", services.Wallet.BalancesRecord(player)},
              {"UserVirtualCurrencyRechargeTimes", services.Wallet.RechargeRecord(player)}}}};
}

Json RefreshTokens(Tokens& tokens, const std::string& player) {
    // Each token has its own expiry, which the client gets beside it.
    const IssuedToken access = tokens.Issue(TokenKind::Access, player);
    const IssuedToken realtime = tokens.Issue(TokenKind::Realtime, player);
    return {{"accessToken", access.Text},
            {"accessTokenExpiresAt", FormatIsoDateTime(access.ExpiresAt)},
            {"firebaseToken", realtime.Text},
            {"firebaseTokenExpiresAt", FormatIsoDateTime(realtime.ExpiresAt)}};
}

Profile ProfileAskedFor(Services& services, const Call& call) {
    // Without a PlayFabId the caller's own profile is meant.
    return services.Profiles.Of(call.Body.OptionalText("PlayFabId").value_or(call.Player));
}

Json GetUserData(Services& services, const Call& call) {
    // The reader comes first and the owner second; the two differ when another player's data is
    // asked for.
    const Json data = services.UserData.VisibleTo(call.Player, ProfileAskedFor(services, call).Id);
    return {{"Data", OnlyKeys(data, call.Body.OptionalTexts("Keys"))}};
}

void UpdateUserData(UserData& userData, const Call& call) {
    // One permission holds for each record in the call; left out, it is Private.
    const std::string permission = call.Body.OptionalText("Permission").value_or("Private");
    Require(permission == "Private" || permission == "Public", Reason::InvalidRequest,
            "The permission must be Private or Public");
    const Fields data = call.Body.Object("Data");
    for (const auto& record : data.Raw().items()) {
        const std::string& key = record.key();
        Require(key != UserData::LevelKey, Reason::Forbidden, "Only the backend writes the level");
        // Sizes count bytes, not characters: 64 pass, 65 are refused.
        Require(key.size() <= MaxUserDataKeyBytes && !key.contains('\0'), Reason::InvalidRequest,
                "The key is not valid");
        userData.Set(call.Player, key, data.Text(key, MaxUserDataBytes),
                     permission == "Public" ? Visibility::Public : Visibility::Private);
    }
    // Counted after the writes, because an overwritten key adds no record: a player with 32 can
    // still change one, while a 33rd is refused.
    Require(userData.VisibleTo(call.Player, call.Player).size() <= MaxUserDataKeys, Reason::InvalidRequest,
            "The player has too many records");
}

void AddSignInRoutes(Router& router, Services& services) {
    for (const SignInMethod& method : SignInMethods) {
        // A login needs no session, as it is what issues one. The handler keeps a reference to the
        // row, which stays valid after the loop because the table lives as long as the program.
        router.Add(Method::Post, std::string("/hosted/LoginWith") + method.Name, Credential::None,
                   [&](const Call& call) { return LogIn(services, method, call.Body); });
        router.Hosted(std::string("Link") + method.Name, [&](const Call& call) {
            services.Accounts.Link(call.Player, IdentityIn(call.Body, method), call.Body.Flag("ForceLink"));
            return Json();
        });
    }
    router.Add(Method::Post, "/providers/profile", Credential::None, [&](const Call& call) {
        // The name comes from the credential itself, so the request needs no session.
        const std::string name = IdentityName(call.Body.Text("credential"));
        return Json{{"name", name}, {"picture", {{"data", {{"url", services.Profiles.AvatarUrlFor(name)}}}}}};
    });
    router.Add(Method::Post, "/v1/auth/refresh", Credential::SessionTicket,
               [&](const Call& call) { return RefreshTokens(services.Tokens, call.Player); });
    router.Hosted("GetChatToken", [&](const Call& call) {
        return Json{{"Token", services.Tokens.Issue(TokenKind::Chat, call.Player).Text}};
    });
}

} // namespace

void AddAccountRoutes(Router& router, Services& services) {
    AddSignInRoutes(router, services);
    router.Hosted("UpdateDisplayName", [&](const Call& call) {
        services.Profiles.SetDisplayName(call.Player, call.Body.Text("DisplayName"));
        return Json();
    });
    router.Hosted("UpdateAvatarUrl", [&](const Call& call) {
        services.Profiles.SetAvatarUrl(call.Player, call.Body.Text("ImageUrl"));
        return Json();
    });
    router.Hosted("GetPlayerProfile", [&](const Call& call) {
        return Json{{"PlayerProfile", ProfileRecord(ProfileAskedFor(services, call))}};
    });
    router.Hosted("GetUserData", [&](const Call& call) { return GetUserData(services, call); });
    router.Hosted("UpdateUserData", [&](const Call& call) {
        UpdateUserData(services.UserData, call);
        return Json();
    });
    router.Rest("/v1/player/delete", [&](const Call& call) {
        // The account deleted is the caller's own; the body cannot name another.
        services.Accounts.Delete(call.Player);
        return Json();
    });
}

} // namespace qd::server
