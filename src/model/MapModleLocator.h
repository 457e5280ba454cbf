#pragma once

#include "model/IModel.h"

/// The world maps draw straight from their messages, so their model holds nothing.
class MapModleLocator final : public Model<MapModleLocator> {};
