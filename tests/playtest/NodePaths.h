#pragma once

#include <string>

namespace engine {
class Node;
}

/// The first node whose scene path ends with `path`, active ones before the others; or null. A name
/// followed by "[2]" stands for the third sibling of that name.
engine::Node* FindByPathEnd(const std::string& path);

/// The node's whole path, numbered wherever siblings share a name.
std::string UniquePath(const engine::Node& node);
