// Uploads the baked content bundles to the S3-compatible store that the content network serves them from.
//
//     bundle_upload [--settings FILE] [--store main|gcdn] [--service-url URL] upload FOLDER [--version V] [--platform
//     P] bundle_upload ... upload-file FILE SOURCE_FOLDER TARGET_FOLDER [--platform P] bundle_upload ... delete KEY
//
// The settings file holds the operator's build settings; the environment's BRASSVALE_S3_* variables (and
// BRASSVALE_GCDN_S3_* for the second store) override them, BRASSVALE_S3_SERVICE_URL names an S3-compatible endpoint.
// "upload" takes the content's version and platform from the settings unless told otherwise (--platform "" for none),
// and does nothing while the settings' UploadToS3 is false.

#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/data/enum.h"
#include "tools/bundle_upload/build_manager_settings.h"
#include "tools/bundle_upload/bundle_s3_uploader.h"
#include "tools/bundle_upload/reporter.h"

namespace {

using Game::BuildManagerSettings;

constexpr const char* Usage =
    "Usage: bundle_upload [--settings FILE] [--store main|gcdn] [--service-url URL] COMMAND\n"
    "  upload FOLDER [--version V] [--platform P]    every *.bundle below FOLDER\n"
    "  upload-file FILE SOURCE_FOLDER TARGET_FOLDER [--platform P]\n"
    "  delete KEY\n";

struct Arguments {
    std::vector<std::string> Words;
    std::map<std::string, std::string> Options;

    std::optional<std::string> Option(const std::string& name) const {
        const auto found = Options.find(name);
        return found == Options.end() ? std::nullopt : std::optional(found->second);
    }
};

Arguments Parse(int count, char** values) {
    Arguments arguments;
    for (int index = 1; index < count; ++index) {
        const std::string word = values[index];
        if (!word.starts_with("--")) {
            arguments.Words.push_back(word);
            continue;
        }
        if (index + 1 == count) {
            throw std::invalid_argument(word + " needs a value");
        }
        arguments.Options[word.substr(2)] = values[++index];
    }
    return arguments;
}

/// The uploader for the store that the arguments choose, with its credentials checked.
Game::BundleS3Uploader UploaderFor(const BuildManagerSettings& settings, const Arguments& arguments) {
    const std::string store = arguments.Option("store").value_or("main");
    if (store != "main" && store != "gcdn") {
        throw std::invalid_argument("--store is main or gcdn");
    }
    const bool isMain = store == "main";
    const std::string& accessKey = isMain ? settings.S3AccessKey : settings.GcdnS3AccessKey;
    const std::string& secretKey = isMain ? settings.S3SecretKey : settings.GcdnS3SecretKey;
    const std::string& bucket = isMain ? settings.S3BucketName : settings.GcdnS3BucketName;
    if (accessKey.empty() || secretKey.empty() || bucket.empty()) {
        throw std::invalid_argument("The " + store +
                                    " store needs an access key, a secret key and a bucket: set them in the operator's "
                                    "settings file or the environment");
    }
    return {accessKey, secretKey, bucket, isMain ? settings.S3Region : settings.GcdnS3Region};
}

std::string ServiceUrl(const Arguments& arguments) {
    const char* variable = std::getenv("BRASSVALE_S3_SERVICE_URL");
    return arguments.Option("service-url").value_or(variable != nullptr ? variable : "");
}

void NeedWords(const Arguments& arguments, size_t count) {
    if (arguments.Words.size() != count) {
        throw std::invalid_argument(Usage);
    }
}

int Run(const Arguments& arguments, Game::Reporter& reporter) {
    if (arguments.Words.empty()) {
        throw std::invalid_argument(Usage);
    }
    const BuildManagerSettings settings = BuildManagerSettings::Load(arguments.Option("settings").value_or(""));
    const std::string& command = arguments.Words.front();
    if (command == "upload") {
        NeedWords(arguments, 2);
        if (!settings.UploadToS3) {
            std::cout << "Nothing uploaded: the settings' UploadToS3 is false.\n";
            return EXIT_SUCCESS;
        }
        const std::string platform =
            arguments.Option("platform").value_or(std::string(Engine::EnumName(settings.TargetPlatform)));
        UploaderFor(settings, arguments)
            .UploadDirectory(arguments.Words[1], arguments.Option("version").value_or(settings.ConfigVersion), platform,
                             ServiceUrl(arguments));
        reporter.AddEntry("Upload bundles");
    } else if (command == "upload-file") {
        NeedWords(arguments, 4);
        UploaderFor(settings, arguments)
            .UploadFile(arguments.Words[1], arguments.Words[2], arguments.Words[3],
                        arguments.Option("platform").value_or(""), ServiceUrl(arguments));
        reporter.AddEntry("Upload file");
    } else if (command == "delete") {
        NeedWords(arguments, 2);
        UploaderFor(settings, arguments).DeleteObject(arguments.Words[1], ServiceUrl(arguments));
        reporter.AddEntry("Delete object");
    } else {
        throw std::invalid_argument(Usage);
    }
    std::cout << reporter.GetFullReport();
    return EXIT_SUCCESS;
}

}  // namespace

int main(int count, char** values) {
    Game::Reporter reporter;
    try {
        return Run(Parse(count, values), reporter);
    } catch (const std::invalid_argument& error) {
        std::cerr << error.what() << (std::string_view(error.what()).ends_with('\n') ? "" : "\n");
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return EXIT_FAILURE;
    }
}
