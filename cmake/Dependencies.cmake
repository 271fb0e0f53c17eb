# Every third-party library comes from Debian packages installed by tools/setup.sh.
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(spdlog REQUIRED CONFIG)
find_package(nlohmann_json REQUIRED CONFIG)
find_package(glm REQUIRED CONFIG)
find_package(CLI11 REQUIRED CONFIG)
