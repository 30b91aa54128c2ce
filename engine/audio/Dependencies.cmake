pkg_check_modules(OpenAL REQUIRED IMPORTED_TARGET openal)
target_link_libraries(tarnwick_engine PRIVATE PkgConfig::OpenAL)
