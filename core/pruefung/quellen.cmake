target_sources(core PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/brief.cpp
    ${CMAKE_CURRENT_LIST_DIR}/pruefung.cpp
)
