// Whole files, read and written by path. Nothing here throws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fm::Files {

bool Exists(const std::string& path);
bool IsFolder(const std::string& path);
std::optional<std::string> Read(const std::string& path);

// Makes missing folders, and replaces a plain file in one step so that a reader never sees half of it.
bool Write(const std::string& path, std::string_view content);
bool Append(const std::string& path, std::string_view content);
bool Remove(const std::string& path);

// The names of the files directly in `folder`, sorted.
std::vector<std::string> List(const std::string& folder);

// The folder "assets" beside the running program.
std::string PackagedAssets();

}  // namespace fm::Files
