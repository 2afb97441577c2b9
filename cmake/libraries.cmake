find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
pkg_check_modules(packages REQUIRED IMPORTED_TARGET sdl2 glesv2 bullet openal stb tinygltf freetype2 raqm fribidi imgui)

# What public engine headers may include.
add_library(public_libraries INTERFACE)
target_link_libraries(public_libraries INTERFACE fmt::fmt Threads::Threads)
target_compile_definitions(public_libraries INTERFACE GLM_FORCE_CTOR_INIT)

# What stays behind the engine.
add_library(engine_libraries INTERFACE)
target_link_libraries(engine_libraries INTERFACE PkgConfig::packages)
