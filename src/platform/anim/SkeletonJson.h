#pragma once
#include <memory>
#include <string>
#include <string_view>

class SkeletonData;

// Reads skeleton data from JSON. Never throws: on bad data it returns null and sets
// *error to "<source>: <where>: <what>", e.g.
//   hero.json: animations."Run".bones."thighX": no bone named "thighX"
//
// File format (all lengths in world units, y up, angles in degrees counter-clockwise,
// colours "#RRGGBB" or "#RRGGBBAA"; fields marked ? are optional, defaults in brackets):
//
// {
//   "skeleton": { "name"?: "hero", "format": 1 },
//   "bones": [                        // parents before children; the first bone is the root
//     { "name": "hip", "parent"?: "root", "x"?: 0, "y"?: 0, "rotation"?: 0,
//       "scaleX"?: 1, "scaleY"?: 1, "length"?: 0 }, ...
//   ],
//   "slots": [                        // draw order, back to front
//     { "name": "head", "bone": "head", "attachment"?: "head" [none], "color"?: "#FFFFFF" }, ...
//   ],
//   "attachments": {                  // shared library of drawables, by name
//     "head": { "x"?: 0, "y"?: 0, "rotation"?: 0, "scaleX"?: 1, "scaleY"?: 1,  // offset on the bone
//               "shapes": [ shape, ... ] }, ...
//   },
//   "skins": {                        // "default" is consulted after the current skin
//     "Skins/Skin3": { "attachments"?: { "<slot>": { "<placeholder>": "<attachment>" | null } },
//                      "colors"?: { "<slot>": "#RRGGBB" } }, ...
//   },
//   "events": { "Attack": { "int"?: 0, "float"?: 0, "string"?: "" }, ... },
//   "animations": {
//     "Run": {
//       "duration"?: 0.6,             // [the last key or event time]
//       "bones"?: { "<bone>": { "rotate"?:    [ { "time": 0, "angle": 10, "curve"?: curve }, ... ],
//                               "translate"?: [ { "time": 0, "x": 0, "y": 0.1, "curve"?: curve }, ... ],
//                               "scale"?:     [ { "time": 0, "x": 1, "y": 1, "curve"?: curve }, ... ] } },
//       "slots"?: { "<slot>": { "attachment"?: [ { "time": 0, "name": "face_blink" | null }, ... ],
//                               "color"?:      [ { "time": 0, "color": "#FF0000", "curve"?: curve }, ... ] } },
//       "events"?: [ { "time": 0.2, "name": "Attack", "int"?: .., "float"?: .., "string"?: .. }, ... ]
//     }, ...
//   }
// }
//
// shape: { "type": "circle",  "center"?: [x, y], "radius": r, paint }
//        { "type": "capsule", "from": [x, y], "to": [x, y], "radius": r, paint }   (round-ended thick line)
//        { "type": "polygon", "points": [[x, y], ...3 or more], paint }
//        { "type": "rect",    "center"?: [x, y], "size": [w, h], "radius"?: corner, paint }
//        { "type": "line",    "points": [[x, y], ...2 or more], "width": w, "color": c, outline }
// paint:   "fill"?: colour [not filled], outline
// outline: "outline"?: colour [none], "outlineWidth"?: 0.02 (drawn outside the shape)
// curve:   "linear" [default] | "stepped" | "easeIn" | "easeOut" | "easeInOut" | [cx1, cy1, cx2, cy2]
//          (a bezier from (0,0) to (1,1); cx1 and cx2 within [0, 1])
//
// Rotate keys are added to the bone's setup rotation, translate keys to its setup
// position, scale keys multiply its setup scale. Key times are seconds, non-decreasing.
class SkeletonJson {
 public:
  static std::shared_ptr<SkeletonData> ReadFile(const std::string& path, std::string* error);
  // `sourceName` prefixes error messages and becomes SkeletonData::source().
  static std::shared_ptr<SkeletonData> ReadString(std::string_view text, std::string_view sourceName,
                                                  std::string* error);
};
