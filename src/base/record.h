#pragma once

#include <boost/describe/class.hpp>

// Lists a record's fields, once, for "base/json_mapping.h". It stands inside the record, after the fields:
//   struct Stick : Item {
//     int speed = 0;
//     SKEWER_RECORD(Stick, (Item), speed);
//   };
#define SKEWER_RECORD(Type, Bases, ...) BOOST_DESCRIBE_CLASS(Type, Bases, (__VA_ARGS__), (), ())
