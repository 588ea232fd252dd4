/*
 * Opens a WebM writer by loading the encoder module on first use and passes the writer's calls on
 * to the encoder that module makes. Open splits a path into an open folder and a file name and
 * hands both to OpenIn, which checks the options, fetches the library through TheEncoderLibrary
 * and calls its factory. Each failure on the way comes back as null with `error` set. After that
 * the class adds nothing of its own: results, counts and error texts are the encoder's.
 */
#include "host/linux_client/recording/webm_writer.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "host/linux_client/recording/webm_encoder.h"

namespace kavo::host::linux_client {
namespace {

// An empty text means the options are valid. The checks run in order and the first failure is the
// one reported.
std::string OptionsError(const WebmWriterOptions& o) {
    // Carries the closing bracket of the "(got " in the messages below, so 641 by 480 ends as
    // "(got 641x480)".
    const auto size = std::to_string(o.width) + "x" + std::to_string(o.height) + ")";
    if (o.width < 1 || o.height < 1) return "frame size must be positive (got " + size;
    if (o.width % 2 != 0 || o.height % 2 != 0)
        return "frame width and height must be even (got " + size;
    if (o.framesPerSecond < 1)
        return "frame rate must be positive (got " + std::to_string(o.framesPerSecond) + ")";
    if (o.bitrateKbps < 1)
        return "target bitrate must be positive (got " + std::to_string(o.bitrateKbps) + " kbps)";
    if (o.threads < 1)
        return "thread count must be positive (got " + std::to_string(o.threads) + ")";
    return {};
}

struct EncoderLibrary {
    WebmEncoderFactory open = nullptr;
    std::string error;  // why `open` is null
};

// The encoder module is looked for beside the running program, where the build puts it, or
// one folder up (the build's test and bench programs sit a folder below), and only there by
// absolute path: never through the loader's search path or the environment, as the program
// may run elevated. Loaded once and kept for the life of the process.
EncoderLibrary LoadEncoderLibrary() {
    EncoderLibrary library;
    std::error_code failure;
    // The link gives the program's real location, whatever the working directory or the name it
    // was started by.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failure);
    if (failure) {
        library.error = "cannot find the running program: " + failure.message();
        return library;
    }
    // For a program at /opt/app/bin/tool these are /opt/app/bin and then /opt/app.
    const std::filesystem::path folders[] = {program.parent_path(),
                                             program.parent_path().parent_path()};
    for (const std::filesystem::path& folder : folders) {
        const std::filesystem::path file = folder / kWebmEncoderLibraryName;
        struct stat st {};
        // Only a file that cannot be found moves the search on. One that is there but does not
        // load ends it below, so its own error is reported and not hidden by the second folder.
        if (::stat(file.c_str(), &st) != 0) continue;
        // RTLD_NOW resolves the module's functions here, so a missing one fails the load with a
        // message and not a recording under way. RTLD_LOCAL keeps its symbols out of the lookups
        // of libraries loaded later.
        void* handle = ::dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!handle) {
            const char* reason = ::dlerror();
            library.error = reason ? reason : file.string() + " did not load";
            return library;
        }
        library.open =
            reinterpret_cast<WebmEncoderFactory>(::dlsym(handle, kWebmEncoderFactoryName));
        if (!library.open) {
            library.error = file.string() + " has no " + kWebmEncoderFactoryName;
            ::dlclose(handle);
        }
        return library;
    }
    library.error = std::string(kWebmEncoderLibraryName) + " is neither in " + folders[0].string() +
                    " nor in " + folders[1].string();
    return library;
}

const EncoderLibrary& TheEncoderLibrary() {
    // Initialised once even if several threads arrive together. A failure is kept as well: later
    // calls get the same error without another search.
    static const EncoderLibrary library = LoadEncoderLibrary();
    return library;
}

}  // namespace

// Keeps the encoder type out of the header. The encoder's code lives in the loaded module, which
// therefore has to stay mapped while an Impl exists.
struct WebmWriter::Impl {
    std::unique_ptr<WebmEncoder> encoder;
};

std::unique_ptr<WebmWriter> WebmWriter::Open(const std::string& path,
                                             const WebmWriterOptions& options, std::string& error) {
    const std::size_t slash = path.rfind('/');
    // The slash stays on the folder, so a file directly under the root gives "/" and not an empty
    // name. A bare file name means the current folder.
    const std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    WebmWriterTarget target;
    target.fileName = slash == std::string::npos ? path : path.substr(slash + 1);
    target.path = path;
    target.folder = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (target.folder < 0) {
        error = "could not create " + path;
        return nullptr;
    }
    // The folder's descriptor is needed only during this call and is closed whether or not a
    // writer came back.
    std::unique_ptr<WebmWriter> writer = OpenIn(target, options, error);
    ::close(target.folder);
    return writer;
}

std::unique_ptr<WebmWriter> WebmWriter::OpenIn(const WebmWriterTarget& target,
                                               const WebmWriterOptions& options,
                                               std::string& error) {
    // The factory expects checked options, so this has to come before it. It also spares loading
    // the module for options that cannot work.
    if (std::string message = OptionsError(options); !message.empty()) {
        error = std::move(message);
        return nullptr;
    }
    const EncoderLibrary& library = TheEncoderLibrary();
    if (!library.open) {
        error = "could not load the video encoder library: " + library.error;
        return nullptr;
    }
    // Takes ownership of the raw pointer at once; the virtual destructor lets it be deleted
    // through the interface.
    std::unique_ptr<WebmEncoder> encoder(library.open(target, options, error));
    if (!encoder) return nullptr;
    // The constructor is private, which std::make_unique could not reach.
    return std::unique_ptr<WebmWriter>(new WebmWriter(std::make_unique<Impl>(std::move(encoder))));
}

WebmWriter::WebmWriter(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// A moved-from writer holds no Impl, and the calls below dereference it unchecked, so it may only
// be destroyed or assigned to.
WebmWriter::WebmWriter(WebmWriter&&) noexcept = default;
WebmWriter& WebmWriter::operator=(WebmWriter&&) noexcept = default;
// Defaulted here and not in the header because destroying the Impl needs its full definition.
WebmWriter::~WebmWriter() = default;

bool WebmWriter::AddFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                          std::int64_t timestampMs) {
    return impl_->encoder->AddFrame(pixels, strideBytes, timestampMs);
}

bool WebmWriter::AddChangedFrame(const std::uint8_t* pixels, std::int32_t strideBytes,
                                 std::int64_t timestampMs, const FrameRect* changed,
                                 std::size_t count) {
    return impl_->encoder->AddChangedFrame(pixels, strideBytes, timestampMs, changed, count);
}

bool WebmWriter::RepeatFrame(std::int64_t timestampMs) {
    return impl_->encoder->RepeatFrame(timestampMs);
}

bool WebmWriter::Finish() { return impl_->encoder->Finish(); }
bool WebmWriter::Discard() { return impl_->encoder->Discard(); }

std::int32_t WebmWriter::FramesWritten() const { return impl_->encoder->FramesWritten(); }
bool WebmWriter::Failed() const { return impl_->encoder->Failed(); }
const std::string& WebmWriter::LastError() const { return impl_->encoder->LastError(); }

}  // namespace kavo::host::linux_client
