// A plugin library opened with dlopen, with the exports the host looks up.
#pragma once

#include <hostapi/hostapi.h>

#include <string>

namespace testhost {

class PluginLibrary {
public:
    explicit PluginLibrary(const std::string& path);
    ~PluginLibrary();
    PluginLibrary(const PluginLibrary&) = delete;
    PluginLibrary& operator=(const PluginLibrary&) = delete;

    bool IsOpen() const { return handle_ != nullptr; }
    const std::string& Error() const { return error_; }
    void* Symbol(const char* name) const;

    // Exports by their C names; null when the library lacks one.
    GiveFnptrsToDllFn giveFnptrsToDll = nullptr;
    META_QUERY_FN metaQuery = nullptr;
    META_ATTACH_FN metaAttach = nullptr;
    META_DETACH_FN metaDetach = nullptr;
    GETENTITYAPI2_FN getEntityApi2 = nullptr;
    GET_ENGINE_FUNCTIONS_FN getEngineFunctions = nullptr;

private:
    void* handle_ = nullptr;
    std::string error_;
};

}  // namespace testhost
