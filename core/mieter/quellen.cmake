target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/mieterdaten.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mieterregister.cpp
)
