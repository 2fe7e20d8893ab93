/*
 * Gives each item, monster and scenery kind one static factory that makes new objects of it with
 * new and reports the kind's constants. Each constant is read by building a throwaway T and
 * copying its field, so every such query runs T's constructor; only item names are kept after the
 * first read. The base classes let factories of different kinds be held behind one pointer type.
 */
#pragma once

#include "engine/Item.h"
#include "engine/Monster.h"
#include "engine/Scenery.h"

/** One factory object per kind makes that kind by its constructor without arguments. */
class ItemConstructorBase
{
public:
    virtual ~ItemConstructorBase() = default;
    virtual Item* create() = 0;
    virtual const juce::String& getName() = 0;
    virtual float getRarity() = 0;

protected:
    juce::String cachedName;
};

template <class T>
class ItemConstructor final : public ItemConstructorBase
{
public:
    /* The caller gets a raw pointer and takes ownership of it. */
    Item* create() override { return new T(); }

    const juce::String& getName() override
    {
        /* An empty cache means not read yet, so a kind whose name is empty is built again on every
           call. */
        if (cachedName.isEmpty())
            cachedName = T().name;

        return cachedName;
    }

    float getRarity() override { return T().rarity; }

    static ItemConstructor& instance()
    {
        /* A function-local static: built on the first call, one per kind, and the same object from
           then on. */
        static ItemConstructor factory;
        return factory;
    }
};

class MonsterConstructorBase
{
public:
    virtual ~MonsterConstructorBase() = default;
    virtual Monster* create() = 0;
    virtual juce::String getName() = 0;
    virtual float getRarity() = 0;
    virtual int getMinimumLevel() = 0;
};

template <class T>
class MonsterConstructor final : public MonsterConstructorBase
{
public:
    Monster* create() override { return new T(); }
    juce::String getName() override { return T().name; }
    float getRarity() override { return T().rarity; }
    int getMinimumLevel() override { return T().minimumLevel; }

    static MonsterConstructor& instance()
    {
        static MonsterConstructor factory;
        return factory;
    }
};

class SceneryConstructorBase
{
public:
    virtual ~SceneryConstructorBase() = default;
    virtual Scenery* create() = 0;
    virtual juce::String getName() = 0;
    virtual float getRarity() = 0;
};

template <class T>
class SceneryConstructor final : public SceneryConstructorBase
{
public:
    Scenery* create() override { return new T(); }
    juce::String getName() override { return T().name; }
    float getRarity() override { return T().rarity; }

    static SceneryConstructor& instance()
    {
        static SceneryConstructor factory;
        return factory;
    }
};
