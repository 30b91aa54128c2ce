pkg_check_modules(SDL REQUIRED IMPORTED_TARGET GLOBAL sdl2)

target_link_libraries(tarnwick_engine PRIVATE PkgConfig::SDL)
