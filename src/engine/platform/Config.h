#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Describe.h"

namespace Ovyn {

/// What an installation may set: config/default.json, which explains every key, overlaid by the user's own file.
struct Config {
    struct CipherKeys {
        std::string HashKey;
        std::string SaltKey;
        std::string VIKey;

        static void Describe(Description<CipherKeys>& type);
    };

    struct GeoIpServices {
        std::vector<std::string> Hosts;  ///< One for each provider, in the order they are asked; empty to skip it.
        std::string ApiKey;

        static void Describe(Description<GeoIpServices>& type);
    };

    struct StoreListing {
        std::string Host;
        std::string AppId;
        std::string InstallReferrer;

        static void Describe(Description<StoreListing>& type);
    };

    struct TlsSettings {
        bool Enabled = false;
        std::string TrustedCertificate;  ///< A PEM file; empty for the system's authorities.

        static void Describe(Description<TlsSettings>& type);
    };

    struct RenderingOptions {
        bool Shadows = true;
        int Multisampling = 0;  ///< Samples a pixel; 0 for none, -1 to let the device decide.
        float Scale = 1;        ///< The scene's resolution as a share of the window's.

        static void Describe(Description<RenderingOptions>& type);
    };

    std::string Server;  ///< "host:port"; empty to look on loopback and else host the services in the game.
    TlsSettings Tls;
    std::vector<std::string> PingAddresses;
    CipherKeys Cipher;
    GeoIpServices GeoIp;
    StoreListing Store;
    RenderingOptions Rendering;

    /// The settings in force. They are the shipped defaults until the application assigns others at start.
    static Config& Current();

    /// The shipped defaults overlaid by `file`, or by the user's config.json (if there is one) when `file` is empty.
    /// Throws std::runtime_error with the name of the file and the key at fault.
    static Config Load(const std::filesystem::path& file = {});

    /// The shipped defaults alone.
    static Config Defaults();

    static void Describe(Description<Config>& type);
};

}  // namespace Ovyn
