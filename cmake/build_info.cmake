# The version label's record. It is written on every build, since it counts the commits.
set(bundle_code 1)
add_custom_target(build_info
    COMMAND ${CMAKE_SOURCE_DIR}/tools/write_build_info ${CMAKE_BINARY_DIR}/generated/build_info.json
            ${PROJECT_VERSION} ${bundle_code} $<CONFIG>
    VERBATIM)
add_dependencies(game build_info)
