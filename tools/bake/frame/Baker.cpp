/*
 * Bakes the sources whose last receipt no longer holds, several at a time, then settles the
 * results on one thread. Workers only read the baker's members and each writes to the `Source` it
 * was given, so they need no lock. Once they have finished, `Run` looks for outputs claimed twice,
 * collects errors, removes what no source makes now and saves the receipts for the next run. A
 * failed source gets no receipt, so the next run tries it again.
 */
#include "bake/frame/Baker.h"

#include <atomic>
#include <thread>

#include "bake/frame/Files.h"
#include "bake/frame/Ledger.h"

namespace Ovyn::Bake {
namespace {

namespace fs = std::filesystem;

struct Source {
    std::string file;  ///< below the content folder
    std::string name;
    Receipt receipt{};
    bool baked = false;
    std::string error{};
};

void FindSources(const fs::path& content, const fs::path& folder, const char* extension, std::vector<Source>& sources) {
    for (const fs::path& file : ListFiles(content / folder)) {
        // `recipes/Cars/Sedan.json` gets the name `Cars/Sedan`.
        if (file.extension() == extension) sources.push_back({folder / file, fs::path(file).replace_extension()});
    }
}

// Workers draw indices from one counter, so each source is handled once, however long others take.
// The threads join when `workers` is destroyed, which happens before `next` goes and before the
// function returns.
void ForEachInParallel(std::vector<Source>& sources, unsigned threads, const std::function<void(Source&)>& work) {
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(threads, 1u); ++i) {
        workers.emplace_back([&] {
            for (size_t index; (index = next++) < sources.size();) work(sources[index]);
        });
    }
}

class Baker {
public:
    Baker(const BakeSettings& settings, std::span<const RecipeKind> kinds)
        : settings(settings), kinds(kinds), lastBake(LoadLedger(settings.output)) {
        for (const RecipeKind& kind : kinds) codeOfKind[std::string(kind.name)] = FingerprintCode(kind);
    }

    BakeReport Run() {
        std::vector<Source> sources;
        FindSources(settings.content, "recipes", ".json", sources);
        FindSources(settings.content, "svg", ".svg", sources);
        ForEachInParallel(sources, settings.threads, [this](Source& source) { Update(source); });

        BakeReport report;
        Ledger ledger;
        std::map<std::string, std::string> makers;
        for (Source& source : sources) {
            for (const std::string& output : source.receipt.outputs) {
                const auto [maker, isFirst] = makers.emplace(output, source.file);
                // The first maker in list order keeps the output; a later one fails even if it was
                // up to date, and so stays out of the ledger.
                if (!isFirst) source.error = source.file + ": " + maker->second + " makes " + output + " too";
            }
            if (!source.error.empty()) {
                report.errors.push_back(source.error);
                continue;
            }
            ++(source.baked ? report.baked : report.upToDate);
            ledger[source.file] = source.receipt;
        }
        // Removal comes before saving: were the run cut short between the two, the old ledger
        // would still name what is left to remove.
        RemoveOutputsOutside(makers);
        SaveLedger(settings.output, ledger);
        return report;
    }

private:
    std::string FingerprintCode(const RecipeKind& kind) const {
        // An empty fingerprint also differs from one recorded with sources, so switching either
        // way bakes such recipes anew.
        if (settings.sources.empty()) return "";
        std::vector<std::string_view> folders = kind.folders;
        folders.push_back("kit");
        std::string code;
        for (const std::string_view folder : folders) {
            for (const fs::path& file : ListFiles(settings.sources / folder)) {
                code += ReadFile(settings.sources / folder / file).value_or("");
            }
        }
        return Fingerprint(code);
    }

    // SVG files and recipes without a kind have an empty kind and so an empty code: only their
    // inputs and outputs can make them stale.
    std::string CodeOf(const std::string& kind) const { return codeOfKind.contains(kind) ? codeOfKind.at(kind) : ""; }

    bool IsUpToDate(const Receipt& receipt) const {
        const auto isUnchanged = [this](const auto& input) {
            const auto bytes = ReadFile(settings.content / input.first);
            // An input that has since been deleted counts as changed.
            return bytes && Fingerprint(*bytes) == input.second;
        };
        const auto exists = [this](const std::string& output) { return fs::exists(settings.output / output); };
        return receipt.code == CodeOf(receipt.kind) && std::ranges::all_of(receipt.inputs, isUnchanged) &&
               std::ranges::all_of(receipt.outputs, exists);
    }

    void Update(Source& source) const {
        if (const auto last = lastBake.find(source.file); last != lastBake.end() && IsUpToDate(last->second)) {
            source.receipt = last->second;
            return;
        }
        try {
            source.receipt = BakeSource(source);
            source.baked = true;
        } catch (const RecipeError& error) {
            // A `RecipeError` already starts with its file's name; the handler for its base class
            // has to add one.
            source.error = error.what();
        } catch (const std::exception& error) {
            source.error = source.file + ": " + error.what();
        }
    }

    Receipt BakeSource(const Source& source) const {
        Job job(settings.content, settings.output, source.name);
        std::string kind;
        if (source.file.ends_with(".svg")) {
            job.Write("images/" + source.name + ".png", job.LoadSvg(source.name));
        } else if (const Recipe recipe = job.LoadRecipe(source.name); recipe["kind"]) {
            kind = recipe["kind"].Text();
            recipe["kind"].Choice(kinds).bake(recipe, job);
            // Keys count as read only once the generator has asked for them, so this check has to
            // follow the bake.
            recipe.RefuseUnreadKeys();
        }
        return {kind, CodeOf(kind), job.Inputs(), job.Outputs()};
    }

    /// Only files that an earlier bake wrote are ever removed.
    void RemoveOutputsOutside(const std::map<std::string, std::string>& current) const {
        for (const auto& [file, receipt] : lastBake) {
            for (const std::string& output : receipt.outputs) {
                // A source that failed has an empty receipt, so its earlier outputs go as well
                // unless another source makes them.
                if (!current.contains(output)) fs::remove(settings.output / output);
            }
        }
    }

    const BakeSettings& settings;
    std::span<const RecipeKind> kinds;
    Ledger lastBake;
    std::map<std::string, std::string> codeOfKind;
};

}  // namespace

BakeReport BakeContent(const BakeSettings& settings, std::span<const RecipeKind> kinds) {
    return Baker(settings, kinds).Run();
}

}  // namespace Ovyn::Bake
